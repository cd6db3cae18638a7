#!/bin/sh
# The program's start-up on office-scale data on local disk against a bare Qt main window and
# against one that shows text as the program's does (its font and menu: Qt's font machinery,
# which a bare window never loads), each start a fresh process on a private Xvfb, so that
# showing a window costs what it costs on a screen: the median time from main() to the window
# shown of 15 starts of each (in a rotating order, each after a pause), with the user's index
# cache empty for the first program start and kept for the others, and when the reads ahead
# ended. Prints the program's median over each;
# exits 1 when it is over 1.2 times the text window's, the cost of the program's own start-up
# work (its database, the repair of the last coupon, the reads ahead starting).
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
text=""
program=""
window_time() { sed -n 's/^window \([0-9.]*\) ms$/\1/p'; }
start_bare() { bare="$bare $("$bench" bare | window_time)"; }
start_text() { text="$text $("$bench" text | window_time)"; }
start_program() {
    out=$("$bench" program "$work/state")
    program="$program $(echo "$out" | window_time)"
    ahead=$(echo "$out" | sed -n 's/^reads ahead ended \([0-9.]*\) ms$/\1/p')
    if [ "$run" -eq 1 ]; then
        echo "First start (index cache empty): reads ahead ended at $ahead ms"
    elif [ "$run" -eq "$runs" ]; then
        echo "Last start (index cache kept): reads ahead ended at $ahead ms"
    fi
}
runs=15
# A process's end leaves the X server and the kernel work that the next start pays for: each
# round starts the three kinds in another order, so that none always follows the same one, and
# each start waits a moment for the last one's end to settle.
for run in $(seq "$runs"); do
    case $((run % 3)) in
        0) order="bare text program" ;;
        1) order="text program bare" ;;
        *) order="program bare text" ;;
    esac
    for mode in $order; do
        sleep 0.2
        "start_$mode"
    done
done
median() { echo "$@" | tr ' ' '\n' | sed '/^$/d' | sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
bare_median=$(median $bare)
text_median=$(median $text)
program_median=$(median $program)
echo "Bare window: $bare ms (median $bare_median)"
echo "Text window: $text ms (median $text_median)"
echo "Program:     $program ms (median $program_median)"
awk -v b="$bare_median" -v t="$text_median" -v p="$program_median" 'BEGIN {
    printf "Program / bare: %.2f\n", p / b
    printf "Program / text window: %.2f (bound 1.20)\n", p / t; exit (p > 1.2 * t) }'
