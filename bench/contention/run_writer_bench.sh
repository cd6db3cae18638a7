#!/bin/sh
# Builds and runs the writer-mode benchmark: each mode of tests/support/dbf_writer.py for
# SECONDS (default 60) while the program's debt, sheet and coupon reads run in a loop; the
# writer rests QUIET_MS (default 1500) after each state, and a file's state is read once its
# stamp has stood still SETTLE_MS (default 1000, the program's; 100 was the old rule).
#
#     bench/contention/run_writer_bench.sh [BUILD_DIR] [SECONDS] [QUIET_MS] [SETTLE_MS]
#     (default build dir: build/)
set -eu
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${1:-$source_dir/build}
seconds=${2:-60}
quiet_ms=${3:-1500}
settle_ms=${4:-1000}
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DLEY5127_BENCH=ON -DLEY5127_TESTS=ON >/dev/null
cmake --build "$build_dir" --target writer_modes_bench
"$build_dir/bench/writer_modes_bench" "$seconds" "$quiet_ms" "$settle_ms"
