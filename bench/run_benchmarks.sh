#!/bin/sh
# Builds every benchmark (Release), generates the office-scale data when it is missing, and runs
# them: the data layer, the search dialog, the coupon and the two reports.
#
#     bench/run_benchmarks.sh [--presentations N] [--data DIR] [--scale] [BUILD_DIR]
#
# BUILD_DIR defaults to build-bench beside bench/. --presentations N sets the scale: N
# presentations and 20·N debt lines (default 100,000 and 2,000,000, the office's data). The data
# is generated once into DIR (default BUILD_DIR), in bench-data/ for the default scale and
# bench-data-N/ for others, and reused. --scale runs everything at 100,000 and at 500,000
# presentations and prints each figure at both sizes with their ratio.
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
presentations=100000
data_root=
scale=no
while [ $# -gt 0 ]; do
    case $1 in
    --presentations) presentations=$2; shift 2 ;;
    --data) data_root=$2; shift 2 ;;
    --scale) scale=yes; shift ;;
    *) break ;;
    esac
done
build_dir=$(realpath -m "${1:-$source_dir/build-bench}")
data_root=$(realpath -m "${data_root:-$build_dir}")

if [ "$scale" = yes ]; then
    logs=$(mktemp -d "${TMPDIR:-/tmp}/bench-scale-XXXXXX")
    status=0
    for size in 100000 500000; do
        echo "== $size presentations"
        "$0" --presentations "$size" --data "$data_root" "$build_dir" 2>&1 |
            tee "$logs/$size.log" || status=1
    done
    echo "== Growth from 100,000 to 500,000 presentations"
    /usr/bin/python3 "$source_dir/bench/scale_report.py" "$logs/100000.log" "$logs/500000.log"
    rm -rf "$logs"
    exit $status
fi

lines=$((presentations * 20))
if [ "$presentations" -eq 100000 ]; then
    data_base=$data_root/bench-data
else
    data_base=$data_root/bench-data-$presentations
fi
data_dir=$data_base/Datos
sheet_dir=$data_base/sheet/Datos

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
"$source_dir/bench/reports/run_reports_bench.sh" "$build_dir" "$sheet_dir" "$presentations" ||
    status=1
exit $status
