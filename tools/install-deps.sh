#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when missing.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev pkg-config libxlsxwriter-dev)
# The Hungarian Yes/No buttons and file dialogs; the check of the menu entry.
packages+=(qt6-translations-l10n desktop-file-utils)
# The tests read the exported workbook back.
packages+=(unzip)
# The archive window's cache: Qt SQL with its SQLite driver.
packages+=(libqt6sql6-sqlite)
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
