#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when missing.
#   tools/install-deps.sh            the build and the tests
#   tools/install-deps.sh --package  what tools/make-deb.sh needs besides
set -euo pipefail
packages=(cmake g++ make ccache qt6-base-dev qt6-base-dev-tools libgl-dev pkg-config libxlsxwriter-dev
    libreadstat-dev libarchive-dev libssl-dev)
# The Hungarian Yes/No buttons and file dialogs; the checks of the menu entry,
# the file type and the manual pages.
packages+=(qt6-translations-l10n desktop-file-utils libxml2-utils shared-mime-info groff man-db)
# The tests read the exported workbook and the SPSS file back and compare
# backups with tar.
packages+=(unzip pspp tar zstd)
# The PDF protocol: its font (every Hungarian letter) and, for the tests, the
# tools that read a PDF back.
packages+=(fonts-dejavu-core poppler-utils)
# The test of the real program under an X server with a window manager;
# imagemagick takes its screenshots when asked for.
packages+=(xvfb openbox xdotool x11-utils imagemagick)
# The archive window's cache: Qt SQL with its SQLite driver.
packages+=(libqt6sql6-sqlite)
if [ "${1:-}" = "--package" ]; then
    packages=(dpkg-dev fakeroot lintian file)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Telepítés: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
