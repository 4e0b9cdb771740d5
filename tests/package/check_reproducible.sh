#!/usr/bin/env bash
# The package made again from the same build, later, in another folder, in
# another time zone and under another umask, is the same file byte for byte;
# with Debian's build flags (which map the build paths away), no file in it
# names the folders it was built in. (A build of the same commit in other
# folders is scripts/test-reproducible.sh, minutes long.)
set -euo pipefail
deb=${1:?usage: check_reproducible.sh <package.deb> <build folder> <source folder> <mapped: ON or OFF>}
build=${2:?}
source=${3:?}
mapped=${4:?}
WORK=$(mktemp -d /tmp/quarvel-reproducible.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

here=$(dirname "$0")
(umask 077 && TZ=Pacific/Kiritimati "$here/../../scripts/cpack-deb.sh" "$build" \
   -B "$WORK/again" -D CPACK_OUTPUT_FILE_PREFIX="$WORK/out") >"$WORK/cpack.log" 2>&1 \
  || { cat "$WORK/cpack.log" >&2; fail "the second cpack failed"; }
again=$(ls "$WORK"/out/*.deb)

# unpack DEB FOLDER: the ar members and both tar files' listings and contents.
unpack() {
  mkdir -p "$2/data" "$2/control"
  (cd "$2" && ar x "$1" && ar tv "$1" >members)
  tar -tvf "$2"/data.tar.* >"$2/data.list"
  tar -tvf "$2"/control.tar.* >"$2/control.list"
  tar -xf "$2"/data.tar.* -C "$2/data"
  tar -xf "$2"/control.tar.* -C "$2/control"
}
if ! cmp -s "$deb" "$again"; then
  unpack "$deb" "$WORK/first"
  unpack "$again" "$WORK/second"
  diff -r "$WORK/first" "$WORK/second" >&2 || true
  for list in members data.list control.list; do diff -u "$WORK/first/$list" "$WORK/second/$list" >&2 || true; done
  fail "a second package of the same build differs from the first"
fi

[[ "$mapped" == ON ]] || { echo "reproducible: the second package is the same file"; exit 0; }
dpkg-deb -x "$deb" "$WORK/root"
found=$(grep -rlF -e "$source" -e "$build" "$WORK/root" || true)
[[ -z "$found" ]] || fail "the build's folders are named in: $found"
echo "reproducible: the second package is the same file"
