#!/usr/bin/env bash
# Builds the program's libraries and every test with a sanitizer and runs the suite headless:
#
#     scripts/sanitize.sh [address|thread] [BUILD_DIR]
#
# address: AddressSanitizer with UndefinedBehaviorSanitizer, any report fatal; thread:
# ThreadSanitizer. BUILD_DIR: default <checkout>-build-<sanitizer> beside the checkout, so the
# checkout stays clean. Reports inside Qt or a system library are suppressed by
# scripts/sanitizers/<sanitizer>.supp, one reason per entry.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sanitizer=${1:-address}
build=${2:-$(dirname "$root")/$(basename "$root")-build-$sanitizer}
suppressions=$root/scripts/sanitizers/$sanitizer.supp
case "$sanitizer" in
    address)
        flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
        export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
        export LSAN_OPTIONS="suppressions=$root/scripts/sanitizers/leak.supp:print_suppressions=0"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$suppressions"
        ;;
    thread)
        flags="-fsanitize=thread -fno-omit-frame-pointer"
        # The tests spawn their children (tests/support/HostTool, SpawnedProcess) rather than
        # start them through QProcess: after Qt's clone() the runtime loses how the threads
        # synchronised and reports races that are none.
        # Qt is not built with the sanitizer: its own copies (a pooled painting thread's memcpy)
        # are not checked, which also spares the runtime a flood of reports it would suppress;
        # this program's code is checked whole.
        export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$suppressions"
        ;;
    *) echo "unknown sanitizer $sanitizer (address or thread)" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEY5127_TESTS=ON \
    -DLEY5127_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
nice cmake --build "$build" -j"$(nproc)"
# Sanitized tests run several times slower: give each test the same ample time the plain run has.
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure --timeout 1800)
