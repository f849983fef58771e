#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each for the
# given number of seconds (default 60), starting from the checked-in corpus.
# New inputs go to build/fuzz/corpus/TARGET; crashes to build/fuzz/crashes/.
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(examination fontkon keyvalue windows1250)
clang=clang++
command -v "$clang" >/dev/null || clang=clang++-14
build="$here/build/fuzz"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$clang" \
    -DVUZIRI_FUZZ=ON -DVUZIRI_SANITIZE=ON -DVUZIRI_BUILD_TESTS=ON -DVUZIRI_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-O1" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"
mkdir -p "$build/crashes"
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    echo "== fuzz_$target: $seconds s" >&2
    "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 \
        -artifact_prefix="$build/crashes/$target-" "$corpus" "$here/tests/fuzz/corpus/$target"
done
