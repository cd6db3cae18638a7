#!/usr/bin/env bash
# Builds the program and starts it on the bundled demo data (demo/Ley5127).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DLEY5127_INITIAL_LOCATION="$root/demo/Ley5127"
exec "${LEY5127_BUILD_DIR:-$root/build}/bin/ley5127"
