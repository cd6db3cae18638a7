#!/usr/bin/env bash
# Installs the cross compiler, Wine, NSIS and what fetching and building the sources need.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-tools wine64 wine nsis dpkg-dev tcl
    cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
    fonts-liberation imagemagick xvfb xauth xdotool zxing-cpp-tools googletest
    python3 python3-dbf poppler-utils sqlite3 tesseract-ocr tesseract-ocr-spa cups cups-bsd
    printer-driver-cups-pdf
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

export DEBIAN_FRONTEND=noninteractive
# Another apt on the machine holds the dpkg lock for a while: wait for it instead of failing.
apt_run() {
    local attempt
    for attempt in $(seq 1 60); do
        if "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=60 "$@"; then
            return 0
        fi
        log "apt-get $1 failed (attempt $attempt), retrying in 20 s"
        sleep 20
    done
    return 1
}
apt_run update -q
apt_run install -y -q --no-install-recommends "${missing[@]}"
