#!/usr/bin/env bash
# Formats every C++ source of the project with the pinned clang-format.
#   tools/format.sh          format in place
#   tools/format.sh --check  list the files that differ, exit 1 if any
set -euo pipefail
cd "$(dirname "$0")/.."
pinned=14
version="$(clang-format --version | grep -oE '[0-9]+' | head -1)"
if [ "$version" != "$pinned" ]; then
    echo "clang-format $pinned kell (Debian 12: apt-get install clang-format), ez: $version" >&2
    exit 2
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
    clang-format --dry-run --Werror "${files[@]}"
else
    clang-format -i "${files[@]}"
fi
