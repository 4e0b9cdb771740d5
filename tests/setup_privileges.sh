#!/usr/bin/env bash
# The set-up scripts' way to root, tried as an unprivileged user with stand-in
# sudo programs: a clear message and no attempt when sudo is missing or would
# ask for a password, the command through "sudo -n" otherwise.
set -euo pipefail
SOURCE=${1:?usage: setup_privileges.sh <source folder>}
WORK=$(mktemp -d /tmp/quarvel-sudo.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
chmod 755 "$WORK"
# The unprivileged user may not reach the source folder (a clone under
# /root), so it reads a copy of the script.
cp "$SOURCE/scripts/lib/packages.sh" "$WORK/packages.sh"
chmod 644 "$WORK/packages.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

# as_user BIN_DIR: runs as_root with only BIN_DIR and the system folders on PATH.
as_user() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH="$1:/usr/bin:/bin" HOME="$WORK" \
    bash -c "source '$WORK/packages.sh' && as_root echo as-root" 2>&1
}

stand_in() { # NAME SCRIPT: a folder whose sudo runs SCRIPT
  mkdir -p "$WORK/$1"
  printf '#!/bin/sh\n%s\n' "$2" >"$WORK/$1/sudo"
  chmod 755 "$WORK/$1" "$WORK/$1/sudo"
}

# Without sudo at all: only where the system has none of its own.
if ! command -v sudo >/dev/null 2>&1; then
  mkdir -p "$WORK/none" && chmod 755 "$WORK/none"
  out=$(as_user "$WORK/none") && fail "ran without sudo: $out"
  grep -q "sudo is not installed" <<<"$out" || fail "no clear message without sudo: $out"
fi

stand_in password 'for a in "$@"; do [ "$a" = -n ] && { echo "sudo: a password is required" >&2; exit 1; }; done; exit 0'
out=$(as_user "$WORK/password") && fail "went on although sudo asks for a password: $out"
grep -q "sudo asks for a password" <<<"$out" || fail "no clear message for a password: $out"
grep -q as-root <<<"$out" && fail "the command ran: $out"

stand_in granted '[ "$1" = -n ] || { echo "not -n" >&2; exit 2; }; shift; exec "$@"'
out=$(as_user "$WORK/granted") || fail "sudo -n was not used: $out"
[[ "$out" == "as-root" ]] || fail "the command did not run through sudo: $out"
echo "setup_privileges: passed"
