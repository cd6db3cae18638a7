#!/usr/bin/env bash
# Builds the Debian package and checks it the way an office meets it: its Depends name every
# library the programs link; installed with dpkg in a throw-away root (an overlay of this
# machine's own root in a private mount namespace, so nothing here changes), it makes the
# state folder and database; a clerk of the ley5127 group starts it from the menu's command
# under a private Xvfb and previews a coupon of the demo data, which writes mancha.bmp and the
# Manchas row; a user outside the group gets the start-up message; an upgrade keeps the
# database; purge leaves nothing behind. Needs root (mount, chroot), as the test command has.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=LEY5127_PACKAGE_BUILD_DIR "$0" "$@"
fi
build=${LEY5127_PACKAGE_BUILD_DIR:-$root/build-package}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEY5127_TESTS=OFF \
    -DLEY5127_BENCH=OFF -DLEY5127_STATE_DIR=/var/lib/ley5127 -DLEY5127_INITIAL_LOCATION=
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/ley5127_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/ley5127_*_amd64.deb)
echo "package: $(basename "$deb"), installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"

scratch=$(mktemp -d)
trap 'cp "$scratch/upper/root/check/failure.png" "$build/" 2>/dev/null || true; rm -rf "$scratch"' EXIT

# The package owning a library file, under either of its names on a merged /usr.
owner_of() {
    local candidate path owner
    for candidate in "$1" "$(readlink -f "$1")"; do
        for path in "$candidate" "${candidate#/usr}" "/usr$candidate"; do
            owner=$(dpkg -S "$path" 2>/dev/null | awk -F: '!found++ {print $1}') && [ -n "$owner" ] &&
                echo "$owner" && return 0
        done
    done
    return 0
}

# Every shared library the programs link comes from a package named in Depends.
depends=$(dpkg-deb -f "$deb" Depends)
declared=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# Read whole: a reader that stops early would kill ldconfig with SIGPIPE under pipefail.
known_libraries=$(ldconfig -p)
mkdir "$scratch/contents"
dpkg-deb -x "$deb" "$scratch/contents"
for program in opt/ley5127/ley5127 opt/ley5127/lib/make_local_db; do
    for library in $(objdump -p "$scratch/contents/$program" | awk '/NEEDED/ {print $2}'); do
        path=$(awk -v lib="$library" '$1 == lib && /x86-64/ && !found++ {print $NF}' \
            <<<"$known_libraries")
        owner=$(owner_of "$path")
        if [ -z "$owner" ] || ! grep -qxF "$owner" <<<"$declared"; then
            echo "FAIL: $program links $library (package '${owner:-?}'), not in Depends: $depends"
            exit 1
        fi
    done
done
echo "ok: Depends names every linked library ($depends)"

# A newer version of the same package, for the upgrade.
mkdir "$scratch/newer"
dpkg-deb -R "$deb" "$scratch/newer/tree"
version=$(dpkg-deb -f "$deb" Version)
sed -i "s/^Version: .*/Version: $version.1/" "$scratch/newer/tree/DEBIAN/control"
dpkg-deb -b --root-owner-group "$scratch/newer/tree" "$scratch/newer/ley5127-newer.deb" >/dev/null

mkdir -p "$scratch"/{upper,work,merged}
mkdir -p "$scratch/upper/root/check"
cp "$deb" "$scratch/upper/root/check/ley5127.deb"
cp "$scratch/newer/ley5127-newer.deb" "$scratch/upper/root/check/"
cp -r "$root/demo/Ley5127" "$scratch/upper/root/check/Ley5127"
cp "$root/scripts/package-check-inside.sh" "$scratch/upper/root/check/"

unshare --mount --propagation private bash -c '
    set -e
    s=$1
    mount -t overlay overlay -o lowerdir=/,upperdir="$s/upper",workdir="$s/work" "$s/merged"
    mount --bind /proc "$s/merged/proc"
    mount --rbind /dev "$s/merged/dev"
    mount -t tmpfs tmpfs "$s/merged/tmp"
    chroot "$s/merged" /bin/bash /root/check/package-check-inside.sh
' package-test "$scratch"
