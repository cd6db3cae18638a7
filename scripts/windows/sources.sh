#!/usr/bin/env bash
# Fetches the Debian source packages the Windows build compiles, through a private apt
# configuration whose deb-src lines mirror the machine's own deb lines (its sources stay as they
# are). Usage: sources.sh PACKAGE...; each is unpacked once under $sources, as
# $sources/PACKAGE-VERSION/. A source unpacked there by hand is used as it is, and so is the
# upstream release's tarball put in $sources (PACKAGE-VERSION.tar.gz, as the project publishes
# it, or Debian's PACKAGE_VERSION.orig.tar.*) where the archive lacks the package's source.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d" "$apt_dir/archives/partial" "$sources"

# Every "deb" entry of the machine, in either format, as a one-line "deb-src" entry.
write_source_list() {
    {
        grep -hE '^\s*deb\s' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
            | sed -E 's/^\s*deb\s/deb-src /' || true
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -e "$file" ] || continue
            awk 'function flush() {
                     if (types ~ /(^| )deb( |$)/ && uris != "" && suites != "")
                         for (u = split(uris, U, " "); u > 0; u--)
                             for (s = split(suites, S, " "); s > 0; s--)
                                 print "deb-src " (signed != "" ? "[signed-by=" signed "] " : "") \
                                       U[u] " " S[s] " " components
                     types = uris = suites = components = signed = ""
                 }
                 /^[ \t]*$/ { flush(); next }
                 /^[ \t]*#/ { next }
                 { key = $1; sub(/:$/, "", key); $1 = ""; sub(/^ /, "")
                   if (key == "Types") types = $0; else if (key == "URIs") uris = $0
                   else if (key == "Suites") suites = $0
                   else if (key == "Components") components = $0
                   else if (key == "Signed-By") signed = $0 }
                 END { flush() }' "$file"
        done
    } | grep -E '/debian(-security)?/? ' | sort -u >"$apt_dir/sources.list"
}

apt_options=(
    -o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::archives=$apt_dir/archives"
)
if [ ! -s "$apt_dir/sources.list" ] || [ -z "$(ls -A "$apt_dir/lists" | grep -v partial)" ]; then
    write_source_list
    [ -s "$apt_dir/sources.list" ] || { log "no Debian archive among the machine's apt sources"; exit 1; }
    apt-get "${apt_options[@]}" update -q
fi

for package in "$@"; do
    if compgen -G "$sources/$package-[0-9]*/" >/dev/null; then
        continue
    fi
    # An upstream tarball put there by hand: unpacked once, its top folder named as Debian's is.
    tarball=$(compgen -G "$sources/$package-[0-9]*.tar.*" \
        || compgen -G "$sources/${package}_[0-9]*.orig.tar.*" || true)
    if [ -n "$tarball" ]; then
        tarball=$(head -n1 <<<"$tarball")
        version=$(basename "$tarball" | sed -E "s/^$package[-_]//; s/(\.orig)?\.tar\..*$//")
        log "unpacking $(basename "$tarball")"
        unpacked=$(mktemp -d "$sources/.unpacking.XXXXXX")
        tar -xf "$tarball" -C "$unpacked" --strip-components=1
        mv "$unpacked" "$sources/$package-$version"
        continue
    fi
    log "fetching the source of $package"
    if ! (cd "$sources" && apt-get "${apt_options[@]}" source -q "$package"); then
        log "the archive did not give the source of $package: put the upstream release's" \
            "tarball in $sources/ as $package-<version>.tar.gz (or unpack it as" \
            "$sources/$package-<version>/) and run again"
        exit 1
    fi
done
