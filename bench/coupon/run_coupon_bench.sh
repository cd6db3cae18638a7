#!/bin/sh
# Builds the coupon preview benchmark (Release), generates the office-scale data into the build
# folder when it is missing, and runs it from the build folder.
#
#     bench/coupon/run_coupon_bench.sh [BUILD_DIR [DATA_FOLDER]]   (default: build-bench)
set -eu

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(realpath -m "${1:-$source_dir/build-bench}")  # the benchmark runs from there
data_dir=$(realpath -m "${2:-$build_dir/bench-data/Datos}")

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEY5127_BENCH=ON \
    -DLEY5127_TESTS=OFF
cmake --build "$build_dir" --target coupon_preview_bench

if [ ! -f "$data_dir/complete" ] && [ ! -f "$data_dir/t591Pres.dbf" ]; then
    rm -rf "$data_dir"
    /usr/bin/python3 "$source_dir/bench/generator/generate_office_data.py" "$data_dir" \
        --presentations 100000 --lines 2000000
    touch "$data_dir/complete"
fi

cd "$build_dir"
"$build_dir/bench/coupon_preview_bench" "$data_dir"
