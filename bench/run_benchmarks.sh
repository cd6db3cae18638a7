#!/bin/sh
# Builds every benchmark (Release), generates the office-scale data into the build folder when it
# is missing, and runs them: the data layer, the search dialog, the coupon and the two reports.
#
#     bench/run_benchmarks.sh [BUILD_DIR]     (default: build-bench beside bench/)
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build-bench}
data_dir=$build_dir/bench-data/Datos
presentations=100000
lines=2000000

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEY5127_BENCH=ON \
    -DLEY5127_TESTS=OFF
cmake --build "$build_dir" --target data_layer_bench search_bench

if [ ! -f "$data_dir/complete" ]; then
    rm -rf "$data_dir"
    /usr/bin/python3 "$source_dir/bench/generator/generate_office_data.py" "$data_dir" \
        --presentations "$presentations" --lines "$lines"
    touch "$data_dir/complete"
fi

status=0
"$build_dir/bench/data_layer_bench" "$data_dir" || status=1
"$build_dir/bench/search_bench" "$data_dir" || status=1
"$source_dir/bench/coupon/run_coupon_bench.sh" "$build_dir" "$data_dir" || status=1
"$source_dir/bench/reports/run_reports_bench.sh" "$build_dir" || status=1
exit $status
