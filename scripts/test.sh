#!/usr/bin/env bash
# Builds everything and runs every test, headless, then builds the Debian package and checks it
# installed in a throw-away root.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
(cd "${LEY5127_BUILD_DIR:-$root/build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 900)
"$root/scripts/package-test.sh"
