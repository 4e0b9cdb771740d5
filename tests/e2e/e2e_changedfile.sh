#!/usr/bin/env bash
# A file that another program changes while Quarvel reads it (on Linux
# nothing locks it): truncated, or truncated and written anew, it gives the
# failure box, never a checksum; appended to, it gives the failure box or
# the checksum of the file as it was. The file (256 MiB, sparse after a
# random first MiB) is dropped from another program, and changed as soon as
# Quarvel's read of it is under way.
source "${QUARVEL_E2E_LIB:-$(dirname "$0")/lib.sh}"

SIZE=$((256 * 1024 * 1024))
BIG="$WORK/big.bin"
make_big_file() {
  rm -f "$BIG"
  head -c 1048576 /dev/urandom >"$BIG"
  truncate -s "$SIZE" "$BIG"
}

# reading_under_way: the program holds the file open for its checksum, read
# part of the way (its open for the size stands at the end or the start).
# Cheap enough to ask without a pause: the read may take only half a second.
reading_under_way() {
  local fd key value
  for fd in $(find /proc/"$APP_PID"/fd -lname "$BIG" 2>/dev/null); do
    while read -r key value; do
      [[ $key == pos: ]] && ((value > 0 && value < SIZE)) && return 0
    done <"/proc/$APP_PID/fdinfo/${fd##*/}"
  done
  return 1
}
wait_until_reading() {
  local end=$((SECONDS + 60))
  until reading_under_way; do ((SECONDS < end)) || return 1; done
}

# read_outcome: OUTCOME becomes "failed" once the failure box is up, or the
# checksum once one is shown (the copy button puts it on the clipboard).
read_outcome() {
  local got
  if find_window '^Error$' >/dev/null; then
    OUTCOME=failed
    return 0
  fi
  click_control cmd_COPY
  got=$(xclip -o -selection clipboard 2>/dev/null || true)
  [[ $got =~ ^[0-9a-f]{32}$ ]] || return 1
  OUTCOME=$got
}

# change_while_read WHAT COMMAND...: drops the file, runs the command once
# the read is under way, and waits for the outcome.
change_while_read() {
  local what=$1
  shift
  printf 'none' | xclip -selection clipboard
  drag_to $((WX + 300)) $((WY + 160))
  wait_until_reading || fail "$what: the program never read the file"
  "$@"
  OUTCOME=""
  wait_for 60 read_outcome || fail "$what: neither a checksum nor the failure box"
}

close_failure_box() {
  local box
  box=$(find_window '^Error$') || return 0
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Return
  wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Error$'" || fail "Return did not close the failure box"
}

start_xvfb
install_copy
start_app
read -r WX WY < <(window_pos)
start_drag_source "$BIG"
started=$SECONDS

make_big_file
change_while_read "truncated" truncate -s 1048576 "$BIG"
[[ $OUTCOME == failed ]] || fail "truncated while read, the file still got the checksum $OUTCOME"
close_failure_box

rewrite() {
  truncate -s 0 "$BIG"
  head -c 1048576 /dev/urandom >>"$BIG"
  truncate -s "$SIZE" "$BIG"
}
make_big_file
change_while_read "truncated and rewritten" rewrite
[[ $OUTCOME == failed ]] || fail "truncated and rewritten while read, the file still got the checksum $OUTCOME"
close_failure_box

make_big_file
head -c 1048576 "$BIG" >"$WORK/head.bin"
append() { head -c 4096 /dev/urandom >>"$BIG"; }
change_while_read "appended" append
if [[ $OUTCOME != failed ]]; then
  was=$( (cat "$WORK/head.bin"; head -c $((SIZE - 1048576)) /dev/zero) | md5sum | cut -d' ' -f1)
  [[ $OUTCOME == "$was" ]] || fail "appended to while read, the checksum $OUTCOME is not that of the file as it was ($was)"
fi
close_failure_box
echo "three changes took $((SECONDS - started)) s"

click_control cmd_EXIT
expect_exit_0
echo "e2e_changedfile: passed"
