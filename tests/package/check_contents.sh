#!/usr/bin/env bash
# The package's files, their modes and owners, against the list kept beside
# this script (sizes and dates left out).
set -euo pipefail
deb=${1:?usage: check_contents.sh <package.deb> <expected list>}
expected=${2:?}
actual=$(dpkg-deb --contents "$deb" | awk '{ $3 = ""; $4 = ""; $5 = ""; print }' | tr -s ' ')
if ! diff -u "$expected" <(printf '%s\n' "$actual"); then
  echo "FAIL: the package's files differ from $expected (lines with + are in the package only)" >&2
  exit 1
fi
echo "package contents: as expected"
