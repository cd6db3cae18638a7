#!/usr/bin/env bash
# Prints the demo data's coupon (both copies), application form and determination sheet with
# the Windows build through Wine's printing, and with the Linux build, each to a cups-pdf queue
# of a CUPS scheduler of its own (the queue is the default printer, as an office's is on its
# desks), then holds the Windows prints against the Linux ones (compare_prints.py): every Code
# 128 and PDF417 must read the same bytes. The Windows build reads the demo folder as an office
# reaches its file server: once by a share's name (\\servidor\recurso\Ley5127, through Wine's
# dosdevices/unc) and once by a mapped letter. Builds the Linux print tool in build/ (the Linux
# build, made first if there is none). Stops exactly what it started.  Usage: print.sh [PRESENTATION [INSTALMENT]]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

presentation=${1:-1001}
instalment=${2:-1}
build=${LEY5127_WINDOWS_BUILD_DIR:-$root/build-windows}
linux_build=${LEY5127_BUILD_DIR:-$root/build}
out=$build/printed
work=$(mktemp -d "${TMPDIR:-/tmp}/ley5127-print-XXXXXX")
rm -rf "$out"
mkdir -p "$out/linux"

source "$root/scripts/private-xvfb.sh"
stop_everything() {
    exec 9>&- 2>/dev/null || true  # the scheduler holder's input: it stops its cupsd
    stop_started
    WINEPREFIX=$wine_prefix "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
    rm -rf "$work"
}
trap stop_everything EXIT

[ -f "$linux_build/build.ninja" ] || LEY5127_BUILD_DIR=$linux_build "$root/scripts/build.sh" >/dev/null
cmake --build "$linux_build" --target print_documents hold_private_cups >/dev/null

# Holds a private scheduler for one build's prints and moves what its queue wrote to $2.
print_with() {
    local name=$1 destination=$2
    shift 2
    mkfifo "$work/$name.in"
    "$linux_build/tests/support/cups/hold_private_cups" <"$work/$name.in" >"$work/$name.cups" &
    local holder=$!
    exec 9>"$work/$name.in"
    for _ in $(seq 100); do
        grep -q '^OUT=' "$work/$name.cups" 2>/dev/null && break
        sleep 0.2
    done
    local queue_out
    queue_out=$(sed -n 's/^OUT=//p' "$work/$name.cups")
    [ -n "$queue_out" ] || { log "the private CUPS scheduler did not start"; exit 1; }
    local since=$work/$name.since
    touch "$since"
    CUPS_SERVER=$(sed -n 's/^CUPS_SERVER=//p' "$work/$name.cups") "$@"
    # The queue writes each job's file once the job is done: four jobs.
    for _ in $(seq 120); do
        [ "$(find "$queue_out" -name '*.pdf' -newer "$since" | wc -l)" -ge 4 ] && break
        sleep 1
    done
    find "$queue_out" -name '*.pdf' -newer "$since" -exec mv {} "$destination/" \;
    exec 9>&-
    wait "$holder"
}

mkdir -p "$work/linux"
log "printing presentation $presentation, instalment $instalment, with the Linux build"
print_with linux "$out/linux" env QT_QPA_PLATFORM=offscreen \
    "$linux_build/tests/print/print_documents" "$work/linux" "$root/demo/Ley5127" \
    "$presentation" "$instalment"

# The demo folder's parent as the share \\servidor\recurso and as a free drive letter, in the
# Wine folder the Windows build runs in.
"$root/scripts/windows/wine-run.sh" cmd /c exit >/dev/null 2>&1 || true  # makes the Wine folder
devices=$wine_prefix/dosdevices
mkdir -p "$devices/unc/servidor"
ln -sfn "$root/demo" "$devices/unc/servidor/recurso"
letter=$(for l in m n o p q r s t u v w; do [ -e "$devices/$l:" ] || { echo "$l"; break; }; done)
[ -n "$letter" ] || { log "no free drive letter in $devices"; exit 1; }
ln -sfn "$root/demo" "$devices/$letter:"
trap 'rm -f "$devices/$letter:" "$devices/unc/servidor/recurso"; stop_everything' EXIT

start_xvfb 161 190 1280x1024x24
export DISPLAY=$display
scratch_windows=$(printf 'Z:%s' "${work//\//\\}")
for reached in '\\servidor\recurso\Ley5127' "${letter^^}:\\Ley5127"; do
    name=windows-$([ "${reached:0:2}" = '\\' ] && echo share || echo letter)
    log "printing the same through Wine, the folder reached as $reached"
    mkdir -p "$work/$name" "$out/$name"
    print_with "$name" "$out/$name" env QT_QPA_PLATFORM=windows \
        "$root/scripts/windows/wine-run.sh" "$build/tests/print/print_documents.exe" \
        "$scratch_windows\\$name" "$reached" "$presentation" "$instalment"
    "$root/scripts/windows/compare_prints.py" "$out/linux" "$out/$name"
done
log "the Windows prints read as the Linux ones; all are in $out"
