#!/usr/bin/env bash
# Starts Vuziri on this machine: installs what is missing, builds (release) and
# runs the program with the arguments given.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh"
build="$here/build/release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVUZIRI_BUILD_TESTS=OFF -DVUZIRI_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target vuziri vuziri-batch
exec "$build/src/vuziri" "$@"
