#!/bin/sh
# Makes BUILD_DIR ready for the benchmarks: a folder already configured keeps its build type
# and tests; a new one is Release without tests.
#
#     bench/configure_bench_build.sh SOURCE_DIR BUILD_DIR
set -eu
if [ -f "$2/CMakeCache.txt" ]; then
    cmake "$2" -DLEY5127_BENCH=ON >/dev/null
else
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEY5127_BENCH=ON \
        -DLEY5127_TESTS=OFF >/dev/null
fi
