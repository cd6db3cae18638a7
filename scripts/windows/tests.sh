#!/usr/bin/env bash
# Runs the cross-built test suite under wine64 (the build's CMAKE_CROSSCOMPILING_EMULATOR) on
# Qt's offscreen platform, with one Wine server kept for the whole run (each test program would
# otherwise start and stop its own), then stops that server.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=${LEY5127_WINDOWS_BUILD_DIR:-$root/build-windows}
stop_wine() { WINEPREFIX=$wine_prefix "$(dirname "$wine")/wineserver" -k 2>/dev/null || true; }
trap stop_wine EXIT
mkdir -p "$wine_prefix"
stop_wine  # a server left by an earlier run would refuse to start a kept one
WINEPREFIX=$wine_prefix "$(dirname "$wine")/wineserver" -p
"$root/scripts/windows/wine-run.sh" cmd /c exit >/dev/null 2>&1 || true  # makes the Wine folder
QT_QPA_PLATFORM=offscreen "${heavy[@]}" ctest --test-dir "$build" -j"$jobs" --timeout 900 \
    --output-on-failure "$@"
