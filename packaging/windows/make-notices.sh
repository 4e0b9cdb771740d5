#!/usr/bin/env bash
# Writes NOTICES.txt for the Windows packages: Quarvel's own notice as
# packaging/copyright states it, then the notices of the runtime libraries
# that quarvel.exe links statically (the MinGW-w64 C runtime with gdtoa,
# winpthreads, libgcc and libstdc++). Their texts are the copyright files of
# the Debian packages that hold the linked archives, unabridged. Plain text
# for Notepad: UTF-8 with a byte-order mark, CR LF line ends.
# usage: make-notices.sh <version> <output>
set -euo pipefail
VERSION=${1:?usage: make-notices.sh <version> <output>}
OUT=${2:?usage: make-notices.sh <version> <output>}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
CC=i686-w64-mingw32-gcc-posix

# The Debian package that holds the archive the compiler links as $1.
package_of() {
  local file
  file=$(realpath "$($CC -print-file-name="$1")")
  dpkg -S "$file" | head -n 1 | cut -d: -f1
}

section() { # title, package, what of it is linked
  local copyright="/usr/share/doc/$2/copyright"
  [[ -s "$copyright" ]] || { echo "make-notices: $copyright is missing" >&2; exit 1; }
  printf '\n\n%s\n%s\n\n' "$1" "$(printf '%*s' ${#1} '' | tr ' ' '=')"
  printf '%s\n' "$3"
  printf 'The text below is the copyright file of the Debian package %s %s\n' \
    "$2" "$(dpkg-query -W -f='${Version}' "$2")"
  printf '(%s), from which it was linked.\n\n' "$copyright"
  cat "$copyright"
}

notices() {
  printf 'Quarvel %s for Windows: notices\n' "$VERSION"
  printf '\nQuarvel\n=======\n\n'
  # The notice of the "Files: *" paragraph of packaging/copyright.
  sed -n '/^Files: \*$/,/^$/{/^Files:/d;/^$/d;s/^Copyright: /Copyright (C) /;s/^License: /Licence: /;s/^ //;p}' \
    "$ROOT/packaging/copyright"
  printf '\nquarvel.exe holds, linked into it, parts of the runtime libraries below;\n'
  printf 'their licences ask for these notices to go with the program.\n'
  section "MinGW-w64 runtime and winpthreads" "$(package_of libmingwex.a)" \
    "The C runtime start-up code, libmingwex (with gdtoa) and winpthreads (POSIX threads
for Windows: mingw-w64-libraries/winpthreads), under the licences named per file."
  section "GCC runtime: libgcc and libstdc++" "$(package_of libstdc++.a)" \
    "libgcc and the C++ standard library libstdc++, under the GNU GPL version 3 with the
GCC Runtime Library Exception, which lets them be linked into any program."
}

mkdir -p "$(dirname "$OUT")"
{ printf '\xEF\xBB\xBF'; notices | sed 's/\r$//; s/$/\r/'; } >"$OUT.tmp"
mv "$OUT.tmp" "$OUT"
