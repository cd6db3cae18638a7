#!/bin/sh
# Builds and runs the writer-mode benchmark: each mode of tests/support/dbf_writer.py for
# SECONDS (default 60) while the program's debt, sheet and coupon reads run in a loop.
#
#     bench/contention/run_writer_bench.sh [BUILD_DIR] [SECONDS]   (default build dir: build/)
set -eu
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${1:-$source_dir/build}
seconds=${2:-60}
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DLEY5127_BENCH=ON -DLEY5127_TESTS=ON >/dev/null
cmake --build "$build_dir" --target writer_modes_bench
"$build_dir/bench/writer_modes_bench" "$seconds"
