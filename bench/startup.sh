#!/usr/bin/env bash
# Time from process start to the shown main window, on a fresh drive (with the
# first-run layout) and on an installed one, beside the start of the batch
# tool's help as a baseline process start. Run after building (./run.sh or a
# release build in build/release).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:-$here/build/release/src}"
drive="$(mktemp -d)"
trap 'rm -rf "$drive"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" VUZIRI_REPORT_STARTUP=1 VUZIRI_DRIVE_C="$drive"
ms() { date +%s%N; }
t0=$(ms); first=$("$bin/vuziri" | sed -n 's/^shown_ms //p'); t1=$(ms)
echo "fresh drive: main window shown after ${first} ms (process $(( (t1 - t0) / 1000000 )) ms; goal < 500 ms)"
t0=$(ms); second=$("$bin/vuziri" | sed -n 's/^shown_ms //p'); t1=$(ms)
echo "installed:   main window shown after ${second} ms (process $(( (t1 - t0) / 1000000 )) ms)"
t0=$(ms); "$bin/vuziri-batch" --help >/dev/null; t1=$(ms)
echo "baseline: vuziri-batch --help process $(( (t1 - t0) / 1000000 )) ms"
