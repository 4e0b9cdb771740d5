#!/usr/bin/env bash
# The info button in a real X server: the info window opens centred over the
# main window at 294 x 176, ignores a click on its text, closes on a click on
# its free area, and the program then ends with 0 through its exit button.
source "${QUARVEL_E2E_LIB:-$(dirname "$0")/lib.sh}"

start_xvfb
install_copy
start_app
read -r WX WY < <(window_pos)

click_control cmd_ABOUT

info_window() { xdotool search --onlyvisible --name '^ Info\.\.\.$' | head -n 1; }
wait_for 10 bash -c "[[ -n \$(xdotool search --onlyvisible --name '^ Info\\.\\.\\.\$') ]]" \
  || fail "the info window did not appear"
INFO=$(info_window)

geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                           /^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print x, y, w, h}'
}
read -r IX IY IW IH < <(geometry "$INFO")
[[ "$IW x $IH" == "294 x 176" ]] || fail "the info window is $IW x $IH"
# Centred over the 499 x 274 main window.
(( IX == WX + (499 - 294) / 2 && IY == WY + (274 - 176) / 2 )) \
  || fail "the info window is at $IX,$IY, the main window at $WX,$WY"

shot="$WORK/info.png"
wait_for 10 bash -c "import -window root '$shot' && [[ \$(convert '$shot' -format '%[fx:int(255*p{$((IX+150)),$((IY+85))}.r)]' info:) -lt 200 ]]" \
  || fail "the info window was not painted"
screenshot "$shot"
[[ $(pixel "$shot" $((IX + 150)) $((IY + 30))) == "255,255,255" ]] || fail "the free area is not white"
[[ $(pixel "$shot" $((IX + 293)) $((IY + 90))) == "0,0,0" ]] || fail "no black frame on the right"
read -r BX BY < <(control_centre info Shape5)
[[ $(pixel "$shot" $((IX + BX)) $((IY + BY))) == "166,202,240" ]] || fail "no sky-blue bar under the title"

# The notice under the bar is no way out; the free area is.
read -r NX NY _ < <(control_rect info Label2)
click_at $((IX + NX + 5)) $((IY + NY + 5))
sleep 0.5
[[ -n $(info_window) ]] || fail "a click on the notice closed the info window"
click_at $((IX + 150)) $((IY + 30))
wait_for 10 bash -c "[[ -z \$(xdotool search --onlyvisible --name '^ Info\\.\\.\\.\$') ]]" \
  || fail "a click on the free area did not close the info window"

# The main window takes input again: its exit button ends the program.
click_control cmd_EXIT
expect_exit_0
echo "e2e_info: passed"
