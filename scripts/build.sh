#!/usr/bin/env bash
# Configures and builds the program, its tests and benchmarks into build/ (or $LEY5127_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${LEY5127_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLEY5127_TESTS=ON -DLEY5127_BENCH=ON "$@"
cmake --build "$build" -j"$(nproc)"
