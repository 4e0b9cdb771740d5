#!/usr/bin/env bash
# lintian with every tag shown (-I --pedantic): errors and warnings fail, and
# so does any hardening tag when the build carries Debian's build flags.
set -euo pipefail
deb=${1:?usage: check_lintian.sh <package.deb> <hardened: ON or OFF>}
hardened=${2:?}
rc=0
report=$(lintian -I --pedantic --fail-on error,warning "$deb") || rc=$?
printf '%s\n' "$report"
[[ $rc -eq 0 ]] || { echo "FAIL: lintian reports errors or warnings" >&2; exit 1; }
if [[ "$hardened" == ON ]] && grep -q ': hardening-' <<<"$report"; then
  echo "FAIL: the program lacks hardening: $(grep ': hardening-' <<<"$report" | tr '\n' ' ')" >&2
  exit 1
fi
echo "lintian: clean"
