#!/usr/bin/env bash
# The Windows build, on Debian 12 (as root, or a user with sudo): installs the cross compiler,
# Wine and NSIS; cross-builds Qt, zint, ZXing-C++, SQLite and GoogleTest once into
# ${XDG_CACHE_HOME:-~/.cache}/ley5127-windows (kept for later runs); cross-builds the program and
# its tests into build-windows/, makes build-windows/ley5127-<version>-setup.exe, runs the tests
# under Wine and installs and runs the program under Wine for a smoke test.
# Heavy steps run at the lowest priority with 2 jobs ($LEY5127_WINDOWS_JOBS to change).
set -euo pipefail
steps=$(cd "$(dirname "${BASH_SOURCE[0]}")/windows" && pwd)

"$steps/tools.sh"
"$steps/qt.sh"
"$steps/libs.sh"
"$steps/gtest.sh"
"$steps/program.sh"
"$steps/installer.sh"
"$steps/tests.sh"
"$steps/smoke.sh"
"$steps/print.sh"
