#!/usr/bin/env bash
# quarvel.exe under Wine: the frameless window of 499 x 274 with its outline
# and bar, the language switched to German, the window dragged by its bar,
# minimised by its image and restored from the taskbar, and the exit button
# that writes qrvl.ini and ends the program with 0.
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

# German from the language box: its list opens right below it, one row
# per item; the second row is German.
open_language_list
pick_german
click_control cmd_OPEN
wait_box "Datei laden"
xdotool key Escape
wait_for 20 bash -c "[[ -z \$(xdotool search --onlyvisible --name '^Datei laden\$') ]]" \
  || fail "Escape did not close the open dialog"
# The window takes the pointer again once it is the active one: a press on
# the bar before that starts no move.
main_active() { [[ $(xdotool getactivewindow) == "$WIN" ]]; }
wait_for 10 main_active || fail "the window did not become active again after the dialog"

drag_bar
read -r WX WY < <(window_pos)

# Minimised by the title bar's image, which lights up under the pointer,
# then restored as a taskbar does it: the window manager is asked to
# activate the window. It comes back where it was, painted.
iconic() { xprop -id "$WIN" WM_STATE | grep -q 'window state: Iconic'; }
read -r MX MY < <(control_centre main img_W_MIN_OFF)
minimised=0
for _ in 1 2 3 4 5; do
  xdotool mousemove --sync $((WX + 300)) $((WY + 12)) mousemove --sync $((WX + MX)) $((WY + MY)) \
          mousemove --sync $((WX + MX + 1)) $((WY + MY + 1)) click 1
  wait_for 3 iconic && { minimised=1; break; }
done
[[ $minimised -eq 1 ]] || fail "the minimise image did not minimise the window"
expect_names "$WIN" "Quarvel" "the minimised window"
xdotool windowactivate "$WIN" 2>/dev/null || true
wait_for 10 bash -c "xprop -id $WIN WM_STATE | grep -q 'window state: Normal'" \
  || fail "the window did not come back from the taskbar"
wait_for 10 window_mapped "$WIN" || fail "the restored window is not shown"
[[ "$(window_pos)" == "$WX $WY" ]] || fail "the window came back at $(window_pos), not at $WX $WY"
wait_for 20 bar_painted "$WORK/restored.png" || fail "the restored window was not painted"

click_control cmd_EXIT
expect_exit_0
expected=$(printf '[Settings]\r\nTop=%d\r\nLeft=%d\r\nStayOnTop=1\r\nLanguage=1\r\n' "$WY" "$WX")
[[ "$(cat "$APP_DIR/qrvl.ini")" == "$expected" ]] \
  || fail "qrvl.ini holds: $(cat -A "$APP_DIR/qrvl.ini")"
echo "e2e_window (Windows): passed"
