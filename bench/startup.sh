#!/usr/bin/env bash
# Time from process start to the shown main window, with every window created,
# the password and the window places loaded (the exit questions are never
# reached), on a fresh drive (with the first-run layout) and on an installed
# one. Beside it, as the baseline of the same run, the same program answering
# --version: a process start without windows. Medians of RUNS starts.
# Run after a release build (./run.sh, or build/release).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:-$here/build/release/src}"
runs="${RUNS:-7}"
drive="$(mktemp -d)"
trap 'rm -rf "$drive"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" VUZIRI_DRIVE_C="$drive"
ms() { date +%s%N; }
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

process_ms() {
    local t0 t1
    t0=$(ms); "$@" >/dev/null; t1=$(ms)
    echo $(( (t1 - t0) / 1000000 ))
}

shown_ms() { VUZIRI_REPORT_STARTUP=1 "$bin/vuziri" | sed -n 's/^shown_ms //p'; }

fresh=$(shown_ms)
printf '%s\r\n' 0 -8 600 40 360 480 0 40 0 300 >"$drive/tarkon/vuziri/profil.txt"
installed=$(for _ in $(seq "$runs"); do shown_ms; done | median)
whole=$(for _ in $(seq "$runs"); do VUZIRI_REPORT_STARTUP=1 process_ms "$bin/vuziri"; done | median)
baseline=$(for _ in $(seq "$runs"); do process_ms "$bin/vuziri" --version; done | median)
echo "fresh drive: main window shown after ${fresh} ms"
echo "installed:   main window shown after ${installed} ms (median of $runs; goal < 300 ms)"
echo "process to the shown window and out: ${whole} ms; baseline (--version): ${baseline} ms;" \
     "ratio $(awk -v a="$whole" -v b="$baseline" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }')"
