#!/usr/bin/env bash
# Builds the Debian package vuziri_<version>_amd64.deb into build/deb and
# checks it with lintian:  tools/make-deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# What the package build needs beyond the program's own build.
tools/install-deps.sh --package
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DVUZIRI_BUILD_TESTS=OFF -DVUZIRI_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build/deb --parallel "$(nproc)" --target vuziri vuziri-batch manpages package_changelog
(cd build/deb && cpack -G DEB >/dev/null)
deb="$(ls -t build/deb/vuziri_*_amd64.deb | head -1)"
echo "Elkészült: $deb"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
if command -v lintian >/dev/null; then
    lintian --info "$deb" || { echo "A lintian hibát talált." >&2; exit 1; }
fi
