#!/usr/bin/env bash
# Builds the .dbf reader's fuzz target with clang and runs it: scripts/fuzz.sh [seconds]
# New inputs go to a scratch copy of the corpus; fuzz/corpus/dbf stays as committed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-600}
"$root/scripts/install-deps.sh"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
dpkg-query -W clang libclang-rt-14-dev >/dev/null 2>&1 ||
    "${as_root[@]}" apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DLEY5127_FUZZ=ON \
    -DLEY5127_TESTS=OFF -DLEY5127_BENCH=OFF
cmake --build "$build" --target ley5127_dbf_fuzzer
work=$(mktemp -d)
cp "$root"/fuzz/corpus/dbf/* "$work/"
"$build/fuzz/ley5127_dbf_fuzzer" -max_total_time="$seconds" -max_len=4096 \
    -dict="$root/fuzz/dbf.dict" -print_final_stats=1 "$work"
