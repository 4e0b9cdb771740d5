#!/usr/bin/env bash
# Builds the Windows downloads: installs what is missing, cross-builds
# quarvel.exe (stripped, reproducible) for 32-bit Windows with mingw-w64 in
# build-win32/, renders the Windows manual with the Linux build's tool (in
# build/), writes NOTICES.txt and packs, in build-win32/,
#   quarvel-<version>-win32.zip  quarvel.exe, Handbuch_QRVL.pdf, NOTICES.txt
#   quarvel-<version>-win32.msi  the same three, as a per-user installer
#   SHA256SUMS                   the checksums of both
# Nothing else: scripts/test-windows.sh builds the tests and the Wine prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD="$ROOT/build-win32"
HOST_BUILD="$ROOT/build"
JOBS=$(nproc)

# Cross compiler (and the GoogleTest sources the build folder is configured
# with), zip, and wixl with msitools for the installer.
source scripts/lib/packages.sh
install_missing cmake make g++-mingw-w64-i686-posix mingw-w64-i686-dev binutils-mingw-w64-i686 \
                googletest zip unzip wixl msitools

version=$(sed -n 's/^project(Quarvel VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")
[[ -n "$version" ]] || { echo "no version in CMakeLists.txt"; exit 1; }
# Every time stamp in the downloads is the commit's.
source scripts/lib/source-date.sh

# The manual is rendered by a Qt tool of the Linux build, anew each time:
# its date is the commit's.
scripts/setup.sh
cmake -S "$ROOT" -B "$HOST_BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
rm -f "$HOST_BUILD/windows/Handbuch_QRVL.pdf"
cmake --build "$HOST_BUILD" -j "$JOBS" --target manual_windows

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-mingw32.cmake" \
      -DQUARVEL_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target quarvel

STAGE="$BUILD/package"
rm -rf "$STAGE"
mkdir -p "$STAGE"
cp "$BUILD/quarvel.exe" "$HOST_BUILD/windows/Handbuch_QRVL.pdf" "$ROOT/resources/icons/quarvel.ico" "$STAGE/"
bash packaging/windows/make-notices.sh "$version" "$STAGE/NOTICES.txt"

ZIP="quarvel-$version-win32.zip"
MSI="quarvel-$version-win32.msi"
bash packaging/windows/pack-zip.sh "$BUILD/$ZIP" "$STAGE/quarvel.exe" "$STAGE/Handbuch_QRVL.pdf" "$STAGE/NOTICES.txt"

# One product code per version, the same in every build of it.
hash=$(printf 'Quarvel %s' "$version" | sha256sum | tr a-f A-F)
product_code="${hash:0:8}-${hash:8:4}-5${hash:13:3}-A${hash:17:3}-${hash:20:12}"
rm -f "$BUILD/$MSI"
(cd "$STAGE" && wixl -D Version="$version" -D ProductCode="$product_code" -o "$BUILD/$MSI" \
   "$ROOT/packaging/windows/quarvel.wxs")

(cd "$BUILD" && sha256sum "$ZIP" "$MSI" >SHA256SUMS)
echo "Built $BUILD/$ZIP, $BUILD/$MSI and $BUILD/SHA256SUMS"
