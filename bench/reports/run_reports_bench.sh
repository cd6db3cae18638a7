#!/bin/sh
# Builds the report benchmark (Release), generates its office-scale data with a presentation of
# 400 debt lines into the build folder when it is missing, and runs it from the build folder.
#
#     bench/reports/run_reports_bench.sh [BUILD_DIR [DATA_FOLDER [PRESENTATIONS]]]
#
# BUILD_DIR defaults to build-bench; PRESENTATIONS to 100,000 (with 20 debt lines each).
set -eu

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(realpath -m "${1:-$source_dir/build-bench}")  # the benchmark runs from there
data_dir=$(realpath -m "${2:-$build_dir/bench-data/sheet/Datos}")
presentations=${3:-100000}

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEY5127_BENCH=ON \
    -DLEY5127_TESTS=OFF
cmake --build "$build_dir" --target reports_bench

if [ ! -f "$data_dir/complete" ]; then
    rm -rf "$data_dir"
    /usr/bin/python3 "$source_dir/bench/reports/generate_sheet_data.py" "$data_dir" \
        --presentations "$presentations" --lines $((presentations * 20)) --long-lines 400
    touch "$data_dir/complete"
fi

cd "$build_dir"
"$build_dir/bench/reports_bench" "$data_dir"
