#!/usr/bin/env bash
# Time from `git clone` to the main window of the README's run command, on a private Xvfb:
#   bench/first_window.sh [REPOSITORY]   (default: this checkout; the packages already installed)
set -euo pipefail
repository=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
scratch=$(mktemp -d)
Xvfb :78 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=
cleanup() {
    [ -n "$program" ] && kill -- -"$program" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
export DISPLAY=:78

start=$(date +%s.%N)
git clone -q "$repository" "$scratch/ley5127"
setsid "$scratch/ley5127/scripts/run.sh" >"$scratch/run.log" 2>&1 &
program=$!
until xdotool search --name '^Plan Facilidades de Pago Ley 5127/01$' >/dev/null 2>&1; do
    if ! kill -0 "$program" 2>/dev/null; then
        tail -n 20 "$scratch/run.log"
        echo "the run command ended without a window"
        exit 1
    fi
    sleep 0.5
done
end=$(date +%s.%N)
echo "clone to main window: $(echo "$end - $start" | bc) s (load average now: $(cut -d' ' -f1-3 /proc/loadavg))"
