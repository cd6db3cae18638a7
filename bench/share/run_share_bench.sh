#!/bin/sh
# The program started on the office-scale moratorium folder behind a share-like mount (12 MB/s,
# 0.5 ms per read call and per opening, bytes and openings counted per file): with no index
# cache, with the cache left warm by the previous start, opening the search dialog (first, then
# again at the next start: its first screen, bound 500 ms, then the rest of the list filling
# in), and after 1,000 debt lines were appended; then a start on local disk, with no cache for
# that folder and then warm. Needs root, /dev/fuse, fuse3 and python3-fusepy
# (scripts/install-deps.sh bench).
#
#     bench/share/run_share_bench.sh [BUILD_DIR [DATA_FOLDER]]
#
# BUILD_DIR defaults to build-bench (Release, benchmarks on); DATA_FOLDER to the data that
# bench/coupon/run_coupon_bench.sh generates there. Exits 1 when a bound is not met. The folder
# is copied first: the append changes the copy only.
set -eu

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(realpath "${1:-$source_dir/build-bench}")
data_dir=$(realpath "${2:-$build_dir/bench-data/Datos}")

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEY5127_BENCH=ON \
    -DLEY5127_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target share_start_bench
bench=$build_dir/bench/share_start_bench

work=$(mktemp -d "${TMPDIR:-/tmp}/share-bench-XXXXXX")
. "$source_dir/bench/share/slow_share.sh"
cleanup() {
    unmount_slow_share "$work/share"
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

cp -r "$data_dir" "$work/Datos"
mkdir "$work/share" "$work/cache" "$work/run"
mount_slow_share "$source_dir" "$work/Datos" "$work/share"

status=0
start() {
    (cd "$work/run" && XDG_CACHE_HOME=$work/cache "$bench" "$@") || status=1
}

echo "== On the share, no index cache (the first start on this computer)"
start "$work/share" coupon
echo "== On the share, the next start, files unchanged (cache warm)"
start "$work/share" coupon
echo "== On the share, opening the search dialog for the first time on this computer"
start "$work/share" search
echo "== On the share, opening the search dialog at the next start, files unchanged"
start "$work/share" search
echo "== On the share, after the other program appended 1,000 debt lines"
/usr/bin/python3 "$source_dir/bench/share/append_records.py" "$work/Datos/t591Det.dbf" 1000
sleep 2 # the mount's attribute cache (1 s) and the settle time of a changed file
start "$work/share" coupon
echo "== On local disk, no cache for this folder, then cache warm"
start "$work/Datos" coupon
start "$work/Datos" coupon
exit $status
