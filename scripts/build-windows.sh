#!/usr/bin/env bash
# Builds Quarvel for Windows: installs what is missing, cross-builds
# quarvel.exe and its tests for 32-bit Windows with mingw-w64 into
# build-win32/, renders the manual Handbuch_QRVL.pdf with the Linux build's
# tool (in build/) and puts it beside the exe, and packs
# build-win32/quarvel-<version>-win32.zip holding exactly those two files.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD="$ROOT/build-win32"
HOST_BUILD="$ROOT/build"
JOBS=$(nproc)

# Cross compiler and GoogleTest sources for the build; Wine, an X server, a
# window manager and the X tools for the tests; zip for the package;
# locales for the Japanese code page the tests run in.
source scripts/lib/packages.sh
# wine32 comes from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  as_root dpkg --add-architecture i386
fi
install_missing cmake make g++-mingw-w64-i686-posix mingw-w64-i686-dev binutils-mingw-w64-i686 \
                googletest wine wine32:i386 locales xvfb openbox xdotool x11-utils xclip imagemagick \
                zip unzip

# The manual is rendered by a Qt tool of the Linux build, which also has
# the tool that prints where the form description puts each control.
scripts/setup.sh
cmake -S "$ROOT" -B "$HOST_BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$HOST_BUILD" -j "$JOBS" --target manual quarvel_form e2e_dragsource e2e_netclose

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-mingw32.cmake" \
      -DQUARVEL_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j "$JOBS"
cp "$HOST_BUILD/Handbuch_QRVL.pdf" "$BUILD/Handbuch_QRVL.pdf"

version=$(sed -n 's/^project(Quarvel VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")
[[ -n "$version" ]] || { echo "no version in CMakeLists.txt"; exit 1; }
ZIP="$BUILD/quarvel-$version-win32.zip"
rm -f "$ZIP"
(cd "$BUILD" && zip -q -X "$ZIP" quarvel.exe Handbuch_QRVL.pdf)
echo "Built $ZIP"
