#!/usr/bin/env bash
# The packaged program carries Debian's hardening, read from the ELF file
# itself: PIE, read-only relocations bound at start (RELRO, BIND_NOW), the
# stack protector, and fortified C library calls.
set -euo pipefail
deb=${1:?usage: check_hardening.sh <package.deb>}
WORK=$(mktemp -d /tmp/quarvel-hardening.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

dpkg-deb -x "$deb" "$WORK/root"
program="$WORK/root/usr/lib/quarvel/quarvel"
dynamic=$(readelf -d "$program")
grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "the program is no PIE"
grep -q 'FLAGS.*BIND_NOW' <<<"$dynamic" || fail "the program's relocations are not bound at start (no BIND_NOW)"
readelf -lW "$program" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
imports=$(nm -D --undefined-only "$program")
grep -q ' __stack_chk_fail' <<<"$imports" || fail "the program has no stack protector"
grep -Eq ' __[a-z0-9_]+_chk@' <<<"$(grep -v __stack_chk_fail <<<"$imports")" \
  || fail "the program calls no fortified function"
echo "hardening: PIE, RELRO, BIND_NOW, stack protector, fortified calls"
