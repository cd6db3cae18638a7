#!/usr/bin/env bash
# Installs everything the program and its tests need on Debian 12 (as root, or through sudo).
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format git
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libsqlite3-dev sqlite3
    libzint-dev libzxing-dev
    fonts-liberation
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-dbf locales
    poppler-utils zxing-cpp-tools
    cups cups-bsd printer-driver-cups-pdf
    xvfb xauth imagemagick
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
