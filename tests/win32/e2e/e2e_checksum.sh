#!/usr/bin/env bash
# quarvel.exe under Wine, as a person checks a download: the open button,
# Wine's own file dialog with the path typed as Z:\..., the checksum shown
# and copied (read back from the X clipboard), saved beside the file (GNU
# md5sum verifies the .md5 file), then compared equal and not equal, with
# the lamp's colour and the box. QUARVEL_SCREENSHOT names a file for a
# picture of the window with its checksum.
source "$(dirname "$0")/lib.sh"

start_desktop
install_exe
make_sample_file
start_app
read -r WX WY < <(window_pos)

click_control cmd_OPEN
wait_box "Load file"
xdotool type --delay 5 "$(wine_path "$DATA/setup.exe")"
xdotool key Return
wait_for 20 bash -c "[[ -z \$(xdotool search --onlyvisible --name '^Load file\$') ]]" \
  || fail "the dialog did not close"

# Copy: the clipboard holds exactly the shown checksum. Wine hands its
# clipboard to the X CLIPBOARD selection.
copy_shown() { click_control cmd_COPY; clipboard_matches "^$expected\$"; }
wait_for 30 copy_shown || fail "copied '$(xclip -o -selection clipboard 2>/dev/null)', expected '$expected'"

if [[ -n "${QUARVEL_SCREENSHOT:-}" ]]; then
  xdotool mousemove $((WX + 300)) $((WY + 150))
  sleep 0.5 # the copy button's hover frame fades
  import -window root -crop "499x274+$WX+$WY" +repage "$QUARVEL_SCREENSHOT"
fi

# Save, confirm the box, and let md5sum check the file.
click_control cmd_SAVE
close_box "Finished"
[[ -f "$DATA/setup.md5" ]] || fail "no setup.md5 beside the file"
(cd "$DATA" && md5sum -c setup.md5) >"$WORK/md5sum.log" 2>&1 \
  || fail "md5sum -c: $(cat "$WORK/md5sum.log")"
[[ "$(cat "$DATA/setup.md5")" == "$expected  setup.exe"$'\r' ]] \
  || fail "setup.md5 holds: $(cat -A "$DATA/setup.md5")"

# lamp NAME COLOUR: the lamp's centre shows that colour.
read -r LX LY < <(control_centre main img_STAT0)
lamp_is() {
  screenshot "$WORK/lamp.png" && [[ $(pixel "$WORK/lamp.png" $((WX + LX)) $((WY + LY))) == "$1" ]]
}
# compare CAPTION: the comparison's box, known by its caption (Wine's
# message box gives its text to no X client), closed again.
compare() {
  click_control cmd_COMPARE
  close_box "$1"
}

# Equal: the checksum pasted into the compare field.
click_control cmd_INSERT
compare "Information"
wait_for 10 lamp_is "4,226,4" || fail "the lamp is not green after an equal comparison"

# Not equal: one digit changed by typing.
click_control txt_COMPAREMD5
xdotool key End BackSpace
[[ "${expected: -1}" == "0" ]] && xdotool type 1 || xdotool type 0
wait_for 10 lamp_is "255,255,255" || fail "the lamp is not neutral after typing"
compare "Warning"
wait_for 10 lamp_is "228,2,4" || fail "the lamp is not red after an unequal comparison"

click_control cmd_EXIT
expect_exit_0
echo "e2e_checksum (Windows): passed"
