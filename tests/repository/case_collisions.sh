#!/usr/bin/env bash
# Fails when two tracked paths of the repository, files or folders, differ only in letter case:
# a checkout on a case-insensitive file system (Windows, macOS) would make them one.
#     case_collisions.sh REPOSITORY
set -euo pipefail
export LC_ALL=C.UTF-8  # lower-cases letters beyond ASCII too
repository=${1:?usage: case_collisions.sh REPOSITORY}

listing=$(mktemp)
trap 'rm -f "$listing"' EXIT
if ! git -C "$repository" -c core.quotePath=false ls-files -z >"$listing"; then
    echo "git ls-files failed in $repository: no tracked paths to check" >&2
    exit 2
fi
if [ ! -s "$listing" ]; then
    echo "git ls-files lists no tracked paths in $repository" >&2
    exit 2
fi

declare -A spelling   # lower-cased path -> the first spelling met
declare -A reported   # spellings already reported
collisions=0
while IFS= read -r -d '' file; do
    path=$file
    # The file, then each folder above it, up to one already met with this very spelling.
    while [ -n "$path" ]; do
        key=${path,,}
        if [ -z "${spelling[$key]+met}" ]; then
            spelling[$key]=$path
        elif [ "${spelling[$key]}" = "$path" ]; then
            break
        elif [ -z "${reported[$path]+met}" ]; then
            reported[$path]=1
            collisions=$((collisions + 1))
            printf '%s\n%s\n  differ only in letter case\n' "${spelling[$key]}" "$path"
        fi
        [[ $path == */* ]] && path=${path%/*} || path=
    done
done <"$listing"

if [ "$collisions" -gt 0 ]; then
    echo "$collisions tracked path(s) collide with another on a case-insensitive file system" >&2
    exit 1
fi
