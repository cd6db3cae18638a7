#!/usr/bin/env bash
# Cross-builds Qt's base module (Core, Gui, Widgets, PrintSupport, Test and their plugins) for
# Windows into $qt_prefix, once; Debian's own Qt of the same version supplies moc, rcc and uic.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/common.sh"

[ -e "$qt_prefix/lib/cmake/Qt6/Qt6Config.cmake" ] && exit 0
host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
case $host_qt in
"$qt_version"+*) ;;
*) log "the host tools must be Qt $qt_version (qt6-base-dev is '$host_qt')"; exit 1 ;;
esac

"$here/sources.sh" qt6-base
source_dir=$(ls -d "$sources"/qt6-base-"$qt_version"*/ | head -n1)
# Debian leaves out Wintab's header (its licence forbids changes): the Windows platform plugin
# is built without Wintab tablets; pens still arrive as pointer messages. (The Direct2D platform
# plugin, which compiles the same sources again, is not built: the program uses the Windows one.)
# Without Direct2D, Gui has neither the DirectWrite font engine nor its font database, so print
# support and the Windows plugin must not use them; nor, without OpenGL, may the plugin ask
# which OpenGL it has. Each patch is applied once.
for fix in "$root"/packaging/windows/qtbase-*.patch; do
    if ! patch -d "$source_dir" -p1 -R --dry-run -s -f <"$fix" >/dev/null 2>&1; then
        patch -d "$source_dir" -p1 -s -f <"$fix"
    fi
done

build_dir=$cache/build/qt-$qt_version
mkdir -p "$build_dir"
# pkg-config would report the build machine's libraries: the bundled copies are used instead.
export PKG_CONFIG_LIBDIR=/nonexistent
"${heavy[@]}" cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_system_zlib=OFF \
    -DFEATURE_direct2d=OFF
"${heavy[@]}" cmake --build "$build_dir" -j"$jobs"
cmake --install "$build_dir"
