#!/usr/bin/env bash
# A person checks a file: open button, types the path into the dialog, sees
# the checksum, copies it, saves it beside the file and confirms the box;
# GNU md5sum then verifies the written .md5 file. A file dropped from a
# second program (XDND) gets its checksum too.
source "${QUARVEL_E2E_LIB:-$(dirname "$0")/lib.sh}"

start_xvfb
install_copy
make_sample_file
start_app
read -r WX WY < <(window_pos)

click_control cmd_OPEN
wait_for 15 find_window '^Load file$' || fail "the open dialog did not appear"
DLG=$(find_window '^Load file$')
expect_names "$DLG" "Load file" "the open dialog"
xdotool windowfocus --sync "$DLG" 2>/dev/null || true
wait_for 10 bash -c "[[ \$(xdotool getwindowfocus -f) == $DLG ]]" || fail "the open dialog has no keyboard focus"
xdotool type --delay 5 "$DATA/setup.exe"
xdotool key Return
wait_for 15 bash -c "! xdotool search --name '^Load file$'" || fail "the dialog did not close"

# copy_gives SUM: a click on the copy button puts exactly SUM on the clipboard
# (the checksum may still be on its way, so callers try again for a while).
copy_gives() {
  click_control cmd_COPY
  [[ "$(xclip -o -selection clipboard 2>/dev/null || true)" == "$1" ]]
}
wait_for 10 copy_gives "$expected" \
  || fail "copied '$(xclip -o -selection clipboard 2>/dev/null)', expected '$expected'"

# Save, and confirm the box.
click_control cmd_SAVE
wait_for 15 find_window '^Finished$' || fail "no success box after saving"
BOX=$(find_window '^Finished$')
expect_names "$BOX" "Finished" "the success box"
xdotool windowfocus --sync "$BOX" 2>/dev/null || true
wait_for 10 bash -c "[[ \$(xdotool getwindowfocus -f) == $BOX ]]" || fail "the box has no keyboard focus"
xdotool key Return
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Finished$'" || fail "Return did not close the box"
[[ -f "$DATA/setup.md5" ]] || fail "no checksum file beside the file"
(cd "$DATA" && md5sum -c setup.md5) || fail "md5sum does not verify the checksum file"

# A drop from another program through XDND.
if [[ -n "${QUARVEL_DRAGSOURCE:-}" && -x "$QUARVEL_DRAGSOURCE" ]]; then
  printf 'dropped content\n' >"$DATA/dropped file.txt"
  want=$(md5sum <"$DATA/dropped file.txt" | cut -d' ' -f1)
  "$QUARVEL_DRAGSOURCE" "$DATA/dropped file.txt" >"$WORK/dragsource.log" 2>&1 &
  SRC_PID=$!
  wait_for 15 xdotool search --name '^Quarvel drag source$' || fail "the drag source did not appear"
  SRC=$(xdotool search --name '^Quarvel drag source$' | head -n 1)
  read -r SX SY < <(xwininfo -id "$SRC" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
  xdotool mousemove --sync $((SX + 60)) $((SY + 60)) mousedown 1
  # At the pace of a hand: the drag source answers each step over XDND.
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((SX + 60 + (WX + 300 - SX - 60) * step / 8)) $((SY + 60 + (WY + 160 - SY - 60) * step / 8))
    sleep 0.1
  done
  xdotool mouseup 1
  dropped=0
  wait_for 10 copy_gives "$want" || dropped=1
  kill "$SRC_PID" 2>/dev/null || true
  ((dropped == 0)) \
    || fail "after the drop the checksum is '$(xclip -o -selection clipboard 2>/dev/null)', expected '$want'"
fi

click_control cmd_EXIT
expect_exit_0
echo "e2e_checksum: 1 passed, 0 failed"
