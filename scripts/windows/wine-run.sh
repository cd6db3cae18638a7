#!/usr/bin/env bash
# Runs a cross-built Windows program under wine64 (CMake's emulator for the tests and build
# steps): a private Wine folder, the Qt, library and compiler DLLs on Wine's search path, Qt's
# plugins from its prefix, and Liberation fonts for the offscreen platform.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
search=()
for folder in "$qt_prefix/bin" "$libs_prefix/bin" "${mingw_runtime[@]}"; do
    search+=("$(windows_path "$folder")")
done
export WINEPREFIX=$wine_prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH
WINEPATH=$(IFS=';'; echo "${search[*]}")
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-$(windows_path /usr/share/fonts/truetype/liberation)}
# Wine keeps the host's QT_* variables from Windows programs (they would be the host Qt's); a
# variable named WINEQT_* reaches them as QT_*.
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep -o '^QT_[A-Za-z0-9_]*=')
# The first run makes the Wine folder (a minute); runs in parallel wait for it.
mkdir -p "$wine_prefix"
flock "$wine_prefix/.made" sh -c '[ -e "$WINEPREFIX/system.reg" ] || "$1" wineboot --init >/dev/null 2>&1' \
    sh "$wine"
# Windows programs end their lines with CR LF; CMake's test discovery and the logs read LF.
"$wine" "$@" | sed -u 's/\r$//'
