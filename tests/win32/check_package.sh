#!/usr/bin/env bash
# The Windows downloads as a user gets them.
#  - The zip holds exactly quarvel.exe, Handbuch_QRVL.pdf and NOTICES.txt.
#  - quarvel.exe is a 32-bit GUI program that needs no DLL beyond those every
#    Windows has, stripped (no symbols, no debug sections), with no link time.
#  - The manual is the Windows one: Windows paths, no Linux path or command.
#  - NOTICES.txt is plain text for Notepad (CR LF) with Quarvel's notice and
#    the runtime libraries' copyright files, unabridged.
#  - The installer, when given, holds the same three files, installs per user
#    into %LOCALAPPDATA%\Programs\Quarvel with a Start menu entry, and
#    SHA256SUMS beside it lists both downloads.
# usage: check_package.sh <zip> [<msi>]
set -euo pipefail
ZIP=${1:?usage: check_package.sh <zip> [<msi>]}
MSI=${2:+$(realpath "$2")}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
WORK=$(mktemp -d /tmp/quarvel-package.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

[[ "$(unzip -Z1 "$ZIP" | sort | tr '\n' ' ')" == "Handbuch_QRVL.pdf NOTICES.txt quarvel.exe " ]] \
  || fail "the zip holds: $(unzip -Z1 "$ZIP" | tr '\n' ' ')"
unzip -q "$ZIP" -d "$WORK"

check_exe() {
  local exe=$1 headers dll
  headers=$(i686-w64-mingw32-objdump -p "$exe")
  grep -q 'file format pei-i386' <<<"$headers" || fail "quarvel.exe is no 32-bit x86 program"
  grep -Eq 'Subsystem[[:space:]]+00000002' <<<"$headers" || fail "quarvel.exe is no GUI program"
  local allowed=" kernel32.dll user32.dll gdi32.dll comdlg32.dll comctl32.dll shell32.dll ole32.dll oleaut32.dll gdiplus.dll msvcrt.dll advapi32.dll "
  while read -r dll; do
    [[ "$allowed" == *" ${dll,,} "* ]] || fail "quarvel.exe needs $dll"
  done < <(awk '/DLL Name:/{print $3}' <<<"$headers")
  # Stripped: the static runtime brings debug sections of its own.
  ! i686-w64-mingw32-objdump -h "$exe" | grep -q ' \.debug_' || fail "quarvel.exe has debug sections"
  i686-w64-mingw32-objdump -t "$exe" | grep -q '^no symbols$' || fail "quarvel.exe has a symbol table"
  # Reproducible: no link time in the header.
  grep -Eq 'Time/Date[[:space:]]+Thu Jan  1 00:00:00 1970' <<<"$headers" || fail "quarvel.exe carries its link time"
}

check_manual() {
  local text phrase
  [[ "$(head -c 5 "$1")" == "%PDF-" ]] || fail "Handbuch_QRVL.pdf is no PDF"
  text=$(pdftotext -enc UTF-8 "$1" -)
  # Text extraction may break a line inside a path: search without line ends.
  text=$(tr '\n' ' ' <<<"$text")
  for phrase in '/home/' '/.../' '~/' 'cmake --install' 'apt ' '.deb' 'Dateimanager'; do
    [[ "$text" != *"$phrase"* ]] || fail "the Windows manual shows \"$phrase\""
  done
  for phrase in 'C:\Users\' '\...\' 'quarvel.exe' '%LOCALAPPDATA%\Programs\Quarvel' 'NOTICES.txt' 'Alle extrahieren'; do
    [[ "$text" == *"$phrase"* ]] || fail "the Windows manual lacks \"$phrase\""
  done
}

check_notices() {
  local notices=$1 crlf_free package copyright
  [[ "$(head -c 3 "$notices" | od -An -tx1 | tr -d ' ')" == "efbbbf" ]] || fail "NOTICES.txt has no UTF-8 mark for Notepad"
  crlf_free=$(tr -d '\r' <"$notices" | wc -c)
  [[ $(( $(wc -c <"$notices") - crlf_free )) -eq $(wc -l <"$notices") ]] || fail "NOTICES.txt has a line not ended by CR LF"
  tr -d '\r' <"$notices" | tail -c +4 >"$WORK/notices.lf"
  grep -qF "Copyright (C) $(sed -n 's/^Copyright: //p' "$ROOT/packaging/copyright" | head -n 1)" "$WORK/notices.lf" \
    || fail "NOTICES.txt lacks Quarvel's copyright notice"
  grep -qF 'mingw-w64-libraries/winpthreads' "$WORK/notices.lf" || fail "NOTICES.txt lacks winpthreads"
  grep -qF 'GCC RUNTIME LIBRARY EXCEPTION' "$WORK/notices.lf" || fail "NOTICES.txt lacks the GCC runtime's exception"
  # The copyright file of each package whose runtime archive the exe links
  # is in it whole.
  local archive notices_text
  notices_text=$(cat "$WORK/notices.lf")
  for archive in libmingwex.a libpthread.a libgcc.a libstdc++.a; do
    package=$(dpkg -S "$(realpath "$(i686-w64-mingw32-g++-posix -print-file-name="$archive")")" | head -n 1 | cut -d: -f1)
    copyright=/usr/share/doc/$package/copyright
    [[ -s "$copyright" ]] || fail "no $copyright on this machine"
    [[ "$notices_text" == *"$(cat "$copyright")"* ]] || fail "NOTICES.txt lacks $copyright (for $archive)"
  done
}

check_exe "$WORK/quarvel.exe"
check_manual "$WORK/Handbuch_QRVL.pdf"
check_notices "$WORK/NOTICES.txt"

if [[ -n "$MSI" ]]; then
  export_table() { msiinfo export "$MSI" "$1" | tail -n +4 | tr -d '\r'; }
  [[ "$(export_table File | cut -f3 | sort | tr '\n' ' ')" == "Handbuch_QRVL.pdf NOTICES.txt quarvel.exe " ]] \
    || fail "the installer holds: $(export_table File | cut -f3 | tr '\n' ' ')"
  mkdir "$WORK/msi"
  (cd "$WORK/msi" && msiextract "$MSI" >/dev/null)
  for file in quarvel.exe Handbuch_QRVL.pdf NOTICES.txt; do
    found=$(find "$WORK/msi" -name "$file" | head -n 1)
    cmp -s "$found" "$WORK/$file" || fail "the installer's $file is not the zip's"
  done
  # Per user: no ALLUSERS, and the summary says it needs no elevation (bit 8).
  ! export_table Property | grep -q '^ALLUSERS' || fail "the installer sets ALLUSERS"
  source=$(msiinfo suminfo "$MSI" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
  (( source & 8 )) || fail "the installer asks for elevation (word count $source)"
  export_table Directory | grep -qP '^INSTALLDIR\tUserProgramsFolder\tQuarvel$' || fail "not installed into ...\\Programs\\Quarvel"
  export_table Directory | grep -qP '^UserProgramsFolder\tLocalAppDataFolder\tPrograms$' || fail "not installed into %LOCALAPPDATA%\\Programs"
  export_table Shortcut | grep -qP '^QuarvelShortcut\tProgramMenuFolder\tQuarvel\t.*\[INSTALLDIR\]quarvel.exe' \
    || fail "no Start menu entry for quarvel.exe"
  export_table Property | grep -qP '^ARPPRODUCTICON\t' || fail "no icon for the installed programs"
  sums="$(dirname "$MSI")/SHA256SUMS"
  [[ "$(cut -d' ' -f3 "$sums" | sort | tr '\n' ' ')" == "$(basename "$MSI") $(basename "$ZIP") " ]] \
    || fail "SHA256SUMS lists: $(cut -d' ' -f3 "$sums" | tr '\n' ' ')"
  (cd "$(dirname "$MSI")" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match the downloads"
fi
echo "check_package: passed"
