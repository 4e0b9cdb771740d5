#!/usr/bin/env bash
# quarvel.exe under Wine: the frameless window of 499 x 274 with its outline
# and bar, the language switched to German, the window dragged by its bar,
# and the exit button that writes qrvl.ini and ends the program with 0.
source "$(dirname "$0")/lib.sh"

start_desktop
install_exe
start_app

read -r WX WY < <(window_pos)
read -r WW WH < <(xwininfo -id "$WIN" | awk '/^  Width:/{w=$2} /^  Height:/{h=$2} END{print w, h}')
[[ "$WW x $WH" == "499 x 274" ]] || fail "the window is $WW x $WH, not 499 x 274"
[[ "$WX $WY" == "262 247" ]] || fail "without settings the window starts at $WX,$WY, not centred at 262,247"

shot="$WORK/window.png"
screenshot "$shot"
expect_form_pixels "$shot"
read -r LX LY < <(control_centre main img_STAT0)
[[ $(pixel "$shot" $((WX + LX)) $((WY + LY))) == "255,255,255" ]] || fail "the lamp is not neutral at start"
# No frame around it: the pixel left of the outline is the empty desktop.
[[ $(pixel "$shot" $((WX - 1)) $((WY + 100))) != "42,77,171" ]] || fail "a frame around the window"

# German from the language box: its list opens below it, the second item
# a line under the first.
read -r CX CY CW CH < <(control_rect main cbo_LANG)
ITEM_X=$((WX + CX + 30)); ITEM_Y=$((WY + CY + CH + 27))
click_control cbo_LANG
# Shown: left of the item's text the list is light, where the desktop is black.
list_shown() { screenshot "$WORK/list.png" && [[ $(pixel "$WORK/list.png" $((ITEM_X - 25)) "$ITEM_Y") != "0,0,0" ]]; }
wait_for 10 list_shown || fail "the language list did not open"
click_at "$ITEM_X" "$ITEM_Y"
click_control cmd_OPEN
wait_box "Datei laden"
xdotool key Escape
wait_for 20 bash -c "[[ -z \$(xdotool search --onlyvisible --name '^Datei laden\$') ]]" \
  || fail "Escape did not close the open dialog"

drag_bar
read -r WX WY < <(window_pos)

click_control cmd_EXIT
expect_exit_0
expected=$(printf '[Settings]\r\nTop=%d\r\nLeft=%d\r\nStayOnTop=1\r\nLanguage=1\r\n' "$WY" "$WX")
[[ "$(cat "$APP_DIR/qrvl.ini")" == "$expected" ]] \
  || fail "qrvl.ini holds: $(cat -A "$APP_DIR/qrvl.ini")"
echo "e2e_window (Windows): passed"
