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
wait_for 15 xdotool search --name '^Load file$' || fail "the open dialog did not appear"
DLG=$(xdotool search --name '^Load file$' | head -n 1)
xdotool windowfocus --sync "$DLG" 2>/dev/null || true
sleep 0.3
xdotool type --delay 5 "$DATA/setup.exe"
xdotool key Return
wait_for 15 bash -c "! xdotool search --name '^Load file$'" || fail "the dialog did not close"

# Copy: the clipboard holds exactly the shown checksum.
copied=""
for _ in $(seq 1 50); do
  click_control cmd_COPY
  copied=$(xclip -o -selection clipboard 2>/dev/null || true)
  [[ "$copied" == "$expected" ]] && break
  sleep 0.2
done
[[ "$copied" == "$expected" ]] || fail "copied '$copied', expected '$expected'"

# Save, and confirm the box.
click_control cmd_SAVE
wait_for 15 xdotool search --name '^Finished$' || fail "no success box after saving"
BOX=$(xdotool search --name '^Finished$' | head -n 1)
xdotool windowfocus --sync "$BOX" 2>/dev/null || true
xdotool key --window "$BOX" Return 2>/dev/null || xdotool key Return
wait_for 10 bash -c "! xdotool search --name '^Finished$'" || { xdotool key Return; sleep 0.5; }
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
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((SX + 60 + (WX + 300 - SX - 60) * step / 8)) $((SY + 60 + (WY + 160 - SY - 60) * step / 8))
    sleep 0.1
  done
  xdotool mouseup 1
  got=""
  for _ in $(seq 1 50); do
    click_control cmd_COPY
    got=$(xclip -o -selection clipboard 2>/dev/null || true)
    [[ "$got" == "$want" ]] && break
    sleep 0.2
  done
  kill "$SRC_PID" 2>/dev/null || true
  [[ "$got" == "$want" ]] || fail "after the drop the checksum is '$got', expected '$want'"
fi

click_control cmd_EXIT
expect_exit_0
echo "e2e_checksum: 1 passed, 0 failed"
