#!/usr/bin/env bash
# Runs every test: installs what is missing, builds with warnings as errors and
# the address and undefined-behaviour sanitizers, then runs CTest.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh"
build="$here/build/test"
# ccache, where installed, keeps a second run short; paths below the clone
# count as relative, so that two clones share the cache.
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$here"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# The project libraries are shared here: every test program links one copy of them.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVUZIRI_SANITIZE=ON -DBUILD_SHARED_LIBS=ON \
    "${launcher[@]}" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror -O1" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
