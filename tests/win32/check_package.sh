#!/usr/bin/env bash
# The Windows package as a user gets it: the zip holds exactly quarvel.exe
# and Handbuch_QRVL.pdf, the manual is a PDF, and the exe is a 32-bit GUI
# program that needs no DLL beyond those every Windows has.
# usage: check_package.sh <zip>
set -euo pipefail
ZIP=${1:?usage: check_package.sh <zip>}
fail() { echo "FAIL: $*" >&2; exit 1; }
WORK=$(mktemp -d /tmp/quarvel-package.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

[[ "$(unzip -Z1 "$ZIP" | sort | tr '\n' ' ')" == "Handbuch_QRVL.pdf quarvel.exe " ]] \
  || fail "the zip holds: $(unzip -Z1 "$ZIP" | tr '\n' ' ')"
unzip -q "$ZIP" -d "$WORK"
[[ "$(head -c 5 "$WORK/Handbuch_QRVL.pdf")" == "%PDF-" ]] || fail "Handbuch_QRVL.pdf is no PDF"

headers=$(i686-w64-mingw32-objdump -p "$WORK/quarvel.exe")
grep -q 'file format pei-i386' <<<"$headers" || fail "quarvel.exe is no 32-bit x86 program"
grep -Eq 'Subsystem[[:space:]]+00000002' <<<"$headers" || fail "quarvel.exe is no GUI program"
allowed=" kernel32.dll user32.dll gdi32.dll comdlg32.dll comctl32.dll shell32.dll ole32.dll oleaut32.dll gdiplus.dll msvcrt.dll advapi32.dll "
while read -r dll; do
  [[ "$allowed" == *" ${dll,,} "* ]] || fail "quarvel.exe needs $dll"
done < <(awk '/DLL Name:/{print $3}' <<<"$headers")
echo "check_package: passed"
