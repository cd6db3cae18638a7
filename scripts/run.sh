#!/usr/bin/env bash
# Builds the program alone (no tests, no benchmarks) and starts it on the bundled demo data
# (demo/Ley5127).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${LEY5127_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLEY5127_TESTS=OFF -DLEY5127_BENCH=OFF -DLEY5127_INITIAL_LOCATION="$root/demo/Ley5127"
cmake --build "$build" -j"$(nproc)" --target ley5127 local_database
exec "$build/bin/ley5127"
