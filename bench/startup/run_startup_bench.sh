#!/bin/sh
# The program's start-up on office-scale data on local disk against a bare Qt main window, each
# start a fresh process on a private Xvfb, so that showing a window costs what it costs on a
# screen: the median time from main() to the window shown of 7 starts
# of each, with the user's index cache empty for the first program start and kept for the
# others, and when the reads ahead ended. Exits 1 when the program's median is over 1.2 times
# the bare window's.
#
#     bench/startup/run_startup_bench.sh [BUILD_DIR [DATA_FOLDER]]   (default: build-bench)
set -eu

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(realpath -m "${1:-$source_dir/build-bench}")
data_dir=$(realpath -m "${2:-$build_dir/bench-data/Datos}")

"$source_dir/bench/configure_bench_build.sh" "$source_dir" "$build_dir"
cmake --build "$build_dir" --target startup_bench
bench=$build_dir/bench/startup_bench
if [ ! -f "$data_dir/t591Pres.dbf" ]; then
    echo "no data in $data_dir: bench/coupon/run_coupon_bench.sh makes it" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/startup-bench-XXXXXX")
Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT INT TERM
export DISPLAY=:77 QT_QPA_PLATFORM=xcb
sleep 1
mkdir "$work/state" "$work/cache"
"$bench" prepare "$work/state" "$data_dir"
export XDG_CACHE_HOME="$work/cache"

bare=""
program=""
for run in 1 2 3 4 5 6 7; do
    bare="$bare $("$bench" bare | sed -n 's/^window \([0-9.]*\) ms$/\1/p')"
    out=$("$bench" program "$work/state")
    program="$program $(echo "$out" | sed -n 's/^window \([0-9.]*\) ms$/\1/p')"
    ahead=$(echo "$out" | sed -n 's/^reads ahead ended \([0-9.]*\) ms$/\1/p')
    [ "$run" -eq 1 ] && echo "First start (index cache empty): reads ahead ended at $ahead ms"
    [ "$run" -eq 7 ] && echo "Seventh start (index cache kept): reads ahead ended at $ahead ms"
done
median() { echo "$@" | tr ' ' '\n' | sed '/^$/d' | sort -n | sed -n 4p; }
bare_median=$(median $bare)
program_median=$(median $program)
echo "Bare window: $bare ms (median $bare_median)"
echo "Program:     $program ms (median $program_median)"
awk -v b="$bare_median" -v p="$program_median" 'BEGIN {
    printf "Program / bare: %.2f (bound 1.20)\n", p / b; exit (p > 1.2 * b) }'
