#!/usr/bin/env bash
# Lays out the installed program folder (the build's install rules, then the Qt, library and
# compiler DLLs, Qt's plugins and the fonts) and makes ley5127-<version>-setup.exe with NSIS.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=${LEY5127_WINDOWS_BUILD_DIR:-$root/build-windows}
stage=$build/stage
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

for module in Core Gui Widgets PrintSupport; do
    cp "$qt_prefix/bin/Qt6$module.dll" "$stage/"
done
# Plugins beside the program, where Qt looks for them in the program's folder.
for kind in platforms styles imageformats printsupport; do
    [ -d "$qt_prefix/plugins/$kind" ] || continue
    mkdir -p "$stage/$kind"
    cp "$qt_prefix/plugins/$kind/"*.dll "$stage/$kind/"
done
cp "$libs_prefix/bin/"*.dll "$stage/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    found=$(find "${mingw_runtime[@]}" -maxdepth 1 -name "$dll" | head -n1)
    [ -n "$found" ] || { log "the compiler's $dll is missing"; exit 1; }
    cp "$found" "$stage/"
done
# The offscreen platform draws with the fonts of the Qt library folder (here the program's);
# Liberation Sans, Serif and Mono stand in for Arial, Times New Roman and Courier New.
mkdir -p "$stage/fonts"
cp /usr/share/fonts/truetype/liberation/Liberation{Sans,Serif,Mono}-*.ttf "$stage/fonts/"

# Removing deletes exactly the files installed, then the folders they leave empty.
{
    (cd "$stage" && find . -type f ! -name uninstall-files.nsh | sed 's|^\./||' | sort) | while read -r file; do
        printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
    done
    (cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r folder; do
        printf 'RMDir "$INSTDIR\\%s"\n' "${folder//\//\\}"
    done
} >"$stage/uninstall-files.nsh"

setup=$build/ley5127-$version-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
    "$root/packaging/windows/ley5127.nsi"
log "installer: $setup ($(du -h "$setup" | cut -f1))"
