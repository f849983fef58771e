#!/bin/sh
# Regenerates every picture under data/ (portraits, series strips, lamps,
# sign GIFs, paper tile, logo and the pictures of the program windows).
#
# Needs: CMake, a C++20 compiler, the Qt 6 development files (Core, Gui)
# and ImageMagick's "convert" for the GIF files.
#
#   tools/make_pictures.sh            # builds in /tmp/vuziri-picturegen-build
#   BUILD_DIR=/some/dir tools/make_pictures.sh
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${BUILD_DIR:-/tmp/vuziri-picturegen-build}
gifsrc=$(mktemp -d /tmp/vuziri-gif.XXXXXX)
trap 'rm -rf "$gifsrc"' EXIT

cmake -S "$here/picturegen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel >/dev/null

"$build/picturegen" "$root/data" "$gifsrc"

for name in minusz plusz plu_mi null szumma; do
    # flattened on white, then white becomes the transparent colour
    convert "$gifsrc/$name.png" -background white -alpha remove -alpha off \
        -transparent white "$root/data/install/pictures/$name.gif"
done

echo "pictures written under $root/data"
