#!/bin/sh
# How long the program's GUI thread stands still on the office-scale moratorium folder behind a
# share-like mount (12 MB/s, 0.5 ms per read call and per opening), each run with an empty cache
# folder: the start-up with its reads ahead, linking the folder, the first coupon, the
# application window's form and sheet, a 60-instalment booklet and the search dialog's first
# opening (each step's longest stall, bound 100 ms); then the coupon window opened at once after
# the start (its page within the pass over t591Det.dbf plus 1 s) and SECONDS after it (its page
# within 1 s), t591Det.dbf read once. Runs offscreen. Needs root, /dev/fuse, fuse3 and
# python3-fusepy (scripts/install-deps.sh bench).
#
#     bench/share/run_stall_bench.sh [BUILD_DIR [DATA_FOLDER [SECONDS]]]
#
# BUILD_DIR defaults to build-bench (made Release when new, benchmarks on); DATA_FOLDER to the data
# that bench/coupon/run_coupon_bench.sh generates there; SECONDS to 60 (shorter for a quick run: the
# figure to report is the one with 60). Exits 1 when a bound is not met.
set -eu

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(realpath -m "${1:-$source_dir/build-bench}")
data_dir=$(realpath "${2:-$build_dir/bench-data/Datos}")
seconds=${3:-60}

"$source_dir/bench/configure_bench_build.sh" "$source_dir" "$build_dir"
cmake --build "$build_dir" --target share_stall_bench
bench=$build_dir/bench/share_stall_bench
long_plan=$(/usr/bin/python3 "$source_dir/bench/share/long_plan.py" "$data_dir" 60)

work=$(mktemp -d "${TMPDIR:-/tmp}/stall-bench-XXXXXX")
# The location strip finds the data in the "Datos" folder of the system folder typed.
share=$work/sistema/Datos
. "$source_dir/bench/share/slow_share.sh"
cleanup() {
    unmount_slow_share "$share"
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

mkdir -p "$share" "$work/run"
mount_slow_share "$source_dir" "$data_dir" "$share"

status=0
run=0
start() {
    run=$((run + 1))
    mkdir "$work/cache-$run"
    (cd "$work/run" && QT_QPA_PLATFORM=offscreen XDG_CACHE_HOME=$work/cache-$run "$bench" "$@") ||
        status=1
}

echo "== Each step of a first day on this computer (longest stall of the GUI thread, bound 100 ms)"
start "$share" phases "$long_plan"
echo "== The coupon window opened at once after the start"
start "$share" coupon-after 0
echo "== The coupon window opened $seconds s after the start"
start "$share" coupon-after "$seconds"
exit $status
