#!/usr/bin/env bash
# The settings file beside the real program: a start in German, as a normal
# window at the stored place; the open dialog in German; the window dragged by
# its bar; the close image writes the new place back and keeps every other
# byte of the file. Then a start without a usable file: centred by default,
# and when the file cannot be written the close shows the error box and the
# program still ends.
source "${QUARVEL_E2E_LIB:-$(dirname "$0")/lib.sh}"

start_xvfb
install_copy

INI="$APP_DIR/qrvl.ini"
# The file as a user might have left it: comments, blank lines, other
# sections, and the keys in an order of its own.
settings_file() { # TOP LEFT
  cat <<EOF
; Quarvel settings, edited by hand
[Window]
Top=1
Left=2

[Settings]
Language=1
; placement
StayOnTop=0
Top=$1
Left=$2

[Other]
Key = a value = with equals
EOF
}
settings_file 100 50 >"$INI"

start_app

read -r WX WY < <(window_pos)
[[ "$WX $WY" == "50 100" ]] || fail "the window starts at $WX,$WY, not at the stored 50,100"
xprop -id "$WIN" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE' \
  && fail "StayOnTop=0 still started a stay-on-top window"

click_control cmd_OPEN
wait_for 10 xdotool search --onlyvisible --name '^Datei laden$' \
  || fail "no open dialog titled \"Datei laden\" (the German title)"
DIALOG=$(xdotool search --onlyvisible --name '^Datei laden$' | head -n 1)
xdotool windowfocus --sync "$DIALOG" 2>/dev/null || true
xdotool key Escape
wait_for 10 bash -c "[[ -z \$(xdotool search --onlyvisible --name '^Datei laden\$') ]]" \
  || fail "Escape did not close the open dialog"

drag_bar
read -r WX WY < <(window_pos)

# Over the close image it turns hot; a click closes the program. (The
# pointer still rests where the drag ended, so the first move goes elsewhere:
# a --sync move onto the spot where it already is would wait in vain.)
read -r CX CY < <(control_centre main img_W_CLOSE_OFF)
xdotool mousemove --sync $((WX + 280)) $((WY + 12))
xdotool mousemove --sync $((WX + CX)) $((WY + CY))
xdotool mousemove --sync $((WX + CX + 1)) $((WY + CY + 1))
sleep 0.2
xdotool click 1
expect_exit_0

# The new place, the same mode and language, and every other line as it was.
diff -u <(settings_file 160 170) "$INI" >"$WORK/ini.diff" \
  || fail "the settings file after closing differs from what was expected: $(cat "$WORK/ini.diff")"
# A folder where the file belongs: nothing reads, nothing can be written.
rm -f "$INI"
mkdir "$INI"
start_app
read -r WX WY < <(window_pos)
[[ "$WX $WY" == "262 247" ]] || fail "without settings the window starts at $WX,$WY, not centred at 262,247"
xprop -id "$WIN" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE' \
  || fail "without settings the window does not stay on top"
click_control cmd_EXIT
wait_for 10 xdotool search --onlyvisible --name '^Quarvel$' || fail "no error box when the settings cannot be written"
BOX=$(xdotool search --onlyvisible --name '^Quarvel$' | head -n 1)
xdotool windowfocus --sync "$BOX" 2>/dev/null || true
xdotool key Return
expect_exit_0
[[ -d "$INI" && -z $(ls -A "$INI") ]] || fail "the folder in the settings file's place was changed"
[[ -z $(find "$APP_DIR" -maxdepth 1 -name '.*' ! -name '.') ]] || fail "a temporary file was left beside the program"
echo "e2e_settings: passed"
