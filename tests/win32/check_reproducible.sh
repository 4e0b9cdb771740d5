#!/usr/bin/env bash
# A second build of the same commit gives the same zip, byte for byte: the
# exe linked again, the manual rendered again, and the zip packed again from
# copies with other times and modes. Each of these once carried the time of
# its build. (Compiling in another folder is left to
# scripts/check-reproducible-windows.sh, which takes two full builds.)
# usage: check_reproducible.sh <build-win32> <Linux build> <zip>
set -euo pipefail
BUILD=$(realpath "${1:?usage: check_reproducible.sh <build-win32> <Linux build> <zip>}")
HOST_BUILD=$(realpath "${2:?usage: check_reproducible.sh <build-win32> <Linux build> <zip>}")
ZIP=$(realpath "${3:?usage: check_reproducible.sh <build-win32> <Linux build> <zip>}")
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
WORK=$(mktemp -d /tmp/quarvel-reproducible.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
# The build's time stamp, as build-windows.sh took it.
: "${SOURCE_DATE_EPOCH:?check_reproducible.sh needs the SOURCE_DATE_EPOCH of the build}"

unzip -q "$ZIP" -d "$WORK/first"
sleep 1 # a time stamp of the build would differ now

rm -f "$BUILD/quarvel.exe"
cmake --build "$BUILD" --target quarvel >/dev/null
cmp -s "$BUILD/quarvel.exe" "$WORK/first/quarvel.exe" || fail "quarvel.exe linked again differs"

QT_QPA_PLATFORM=offscreen "$HOST_BUILD/tools/manual/makemanual" "$ROOT/resources/manual/Handbuch.html" \
  "$WORK/Handbuch_QRVL.pdf" windows 2>/dev/null
cmp -s "$WORK/Handbuch_QRVL.pdf" "$WORK/first/Handbuch_QRVL.pdf" || fail "the manual rendered again differs"

mkdir "$WORK/again"
cp "$BUILD/quarvel.exe" "$WORK/Handbuch_QRVL.pdf" "$WORK/first/NOTICES.txt" "$WORK/again/"
chmod 600 "$WORK/again/"*
(umask 077 && bash "$ROOT/packaging/windows/pack-zip.sh" "$WORK/again.zip" \
   "$WORK/again/quarvel.exe" "$WORK/again/Handbuch_QRVL.pdf" "$WORK/again/NOTICES.txt")
cmp -s "$WORK/again.zip" "$ZIP" || fail "the zip packed again differs"
echo "check_reproducible: passed"
