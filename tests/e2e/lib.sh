# Shared helpers for the end-to-end tests: a private X server, a private copy
# of the program (its settings live beside it), and waiting on conditions.
set -euo pipefail

QUARVEL_BIN=${1:?usage: e2e_*.sh <path to quarvel>}
WORK=$(mktemp -d /tmp/quarvel-e2e.XXXXXX)
XVFB_PID=""
BUS_PID=""
APP_PID=""
WM_PID=""
SRC_PID=""

cleanup() {
  [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null || true
  [[ -n "$SRC_PID" ]] && kill "$SRC_PID" 2>/dev/null || true
  [[ -n "$WM_PID" ]] && kill "$WM_PID" 2>/dev/null || true
  [[ -n "$BUS_PID" ]] && kill "$BUS_PID" 2>/dev/null || true
  [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# The program's own output (a sanitizer's report, say) goes with the failure.
fail() {
  echo "FAIL: $*" >&2
  if [[ -s "$WORK/app.log" ]]; then
    echo "--- program output:" >&2
    cat "$WORK/app.log" >&2
  fi
  exit 1
}

# wait_for SECONDS COMMAND...: retries the command until it succeeds.
wait_for() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

start_xvfb() {
  local n
  for n in $(seq 90 140); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    # -noreset: the server must outlive its first client (the probe below).
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    if wait_for 10 xdpyinfo; then
      start_session_bus
      return 0
    fi
    kill "$XVFB_PID" 2>/dev/null || true
  done
  fail "no X server could be started"
}

# A desktop session has a session bus beside its display. Without one the
# D-Bus library tries to launch one for the display, and how that ends
# depends on what the machine has installed (on a bare system it fails and
# leaks inside the library). Arguments before the daemon run it as another
# user; that user's bus replaces the one before.
start_session_bus() {
  [[ -n "$BUS_PID" ]] && kill "$BUS_PID" 2>/dev/null || true
  BUS_PID=""
  read -r DBUS_SESSION_BUS_ADDRESS BUS_PID < <("$@" dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd' ')
  [[ -n "$BUS_PID" ]] || fail "no session bus could be started"
  export DBUS_SESSION_BUS_ADDRESS
}

# Copies the program (and its manual, if built) into a folder of its own.
install_copy() {
  APP_DIR="$WORK/app"
  mkdir -p "$APP_DIR"
  cp "$QUARVEL_BIN" "$APP_DIR/quarvel"
  local manual
  manual="$(dirname "$QUARVEL_BIN")/Handbuch_QRVL.pdf"
  [[ -f "$manual" ]] && cp "$manual" "$APP_DIR/"
  return 0
}

start_app() { start_program "$APP_DIR/quarvel"; }

# Runs a command that becomes the program (an installed one, or one started
# as another user) and waits for its window.
start_program() {
  unset QT_QPA_PLATFORM
  (cd "$WORK" && exec "$@") >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  # The taskbar and window lists show the application title alone.
  wait_for 20 find_window '^Quarvel$' || fail "the window did not appear: $(cat "$WORK/app.log")"
  WIN=$(find_window '^Quarvel$')
  wait_for 10 window_mapped "$WIN" || fail "the window is not shown"
  expect_names "$WIN" "Quarvel" "the main window"
}

# find_window REGEX [EXCEPT]: the first shown window whose title matches,
# other than EXCEPT; fails when there is none.
find_window() {
  local found
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${2:-none}" | head -n 1)
  [[ -n "$found" ]] && echo "$found"
}

# expect_names WINDOW TEXT WHAT: both names a window manager reads
# (_NET_WM_NAME and the older WM_NAME) are exactly TEXT, nothing appended.
expect_names() {
  local net wm
  net=$(xprop -id "$1" -notype _NET_WM_NAME)
  wm=$(xprop -id "$1" -notype WM_NAME)
  [[ "$net" == "_NET_WM_NAME = \"$2\"" ]] || fail "$3: $net, expected \"$2\""
  [[ "$wm" == "WM_NAME = \"$2\"" ]] || fail "$3: $wm, expected \"$2\""
}

# expect_entry_window ENTRY: the shown window WIN belongs to the menu entry
# ENTRY: its class (WM_CLASS, the second name) is the entry's
# StartupWMClass, and it offers its icon in the sizes of the entry's icon
# theme, from 16 to 256 pixels.
expect_entry_window() {
  local class wanted sizes
  class=$(xprop -id "$WIN" -notype WM_CLASS)
  wanted=$(sed -n 's/^StartupWMClass=//p' "$1")
  [[ -n "$wanted" ]] || fail "the entry $1 names no StartupWMClass"
  [[ "$class" =~ ^WM_CLASS\ =\ \"[^\"]+\",\ \"$wanted\"$ ]] || fail "the window's $class is not the entry's $wanted"
  # xprop draws each size of _NET_WM_ICON under a line "Icon (W x H):",
  # when it reads the whole property (360 KB).
  sizes=$(xprop -len 1048576 -id "$WIN" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | paste -sd' ')
  [[ "$sizes" == "16x16 24x24 32x32 48x48 64x64 128x128 256x256" ]] || fail "the window's icon comes in $sizes"
}

# Where the program puts its controls, read from its own form description
# (window coordinates): control_rect FORM NAME -> "LEFT TOP WIDTH HEIGHT",
# control_centre FORM NAME -> "X Y", combo_item FORM NAME N -> "X Y" of row N
# of the combo box's opened list. FORM is main or info.
# QUARVEL_FORM names the tool; by default it is the one built beside the program.
QUARVEL_FORM=${QUARVEL_FORM:-$(dirname "$QUARVEL_BIN")/tools/quarvel_form}
# Without it every click lands nowhere and each step only times out: stop here.
[[ -x "$QUARVEL_FORM" ]] || fail "no quarvel_form at $QUARVEL_FORM (set QUARVEL_FORM)"
control_rect() { "$QUARVEL_FORM" "$1" "$2" || fail "no control $2 in the $1 window"; }
control_centre() { "$QUARVEL_FORM" "$1" "$2" centre || fail "no control $2 in the $1 window"; }
combo_item() { "$QUARVEL_FORM" "$1" "$2" item "$3" || fail "no item $3 in $2 of the $1 window"; }

# open_language_list: clicks the language box and waits for its list below
# it; sets ITEM_X, ITEM_Y (the German row's centre) and LIST_X (a column of
# the list left of the rows' text), all on the screen.
open_language_list() {
  local cx cy cw ch ix iy
  read -r cx cy cw ch < <(control_rect main cbo_LANG)
  read -r ix iy < <(combo_item main cbo_LANG 1)
  ITEM_X=$((WX + ix)); ITEM_Y=$((WY + iy)); LIST_X=$((WX + cx + 1))
  read -r ix iy < <(combo_item main cbo_LANG 0)
  FIRST_Y=$((WY + iy))
  click_control cbo_LANG
  wait_for 10 language_list_shown \
    || fail "the language list did not open: German row $(list_pixel "$ITEM_Y"), English row $(list_pixel "$FIRST_Y")"
}
list_pixel() { pixel "$WORK/list.png" "$LIST_X" "$1"; }
# Shown: the German row is the list's white, where the desktop is black, and
# the chosen English row one item height above it is lit.
language_list_shown() {
  local lit
  screenshot "$WORK/list.png" && [[ $(list_pixel "$ITEM_Y") == "255,255,255" ]] || return 1
  lit=$(list_pixel "$FIRST_Y")
  [[ "$lit" != "255,255,255" && "$lit" != "0,0,0" ]]
}
language_list_gone() { screenshot "$WORK/list.png" && [[ $(list_pixel "$ITEM_Y") == "0,0,0" ]]; }
# pick_german: clicks the German row of the open list, which then closes.
pick_german() {
  click_at "$ITEM_X" "$ITEM_Y"
  wait_for 10 language_list_gone || fail "the language list stayed open after the click"
}

# click_control NAME [FORM X0 Y0]: clicks the centre of a control of the main
# window at WX,WY, or of FORM's window at X0,Y0.
click_control() {
  local at x y
  at=$(control_centre "${2:-main}" "$1") || exit 1
  read -r x y <<<"$at"
  click_at $((${3:-$WX} + x)) $((${4:-$WY} + y))
}

window_mapped() { xwininfo -id "$1" | grep -q 'IsViewable'; }

# Window position as "X Y" (root coordinates).
window_pos() {
  xwininfo -id "$WIN" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'
}

screenshot() { import -window root "$1"; }

# pixel FILE X Y -> "R,G,B"
pixel() {
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# Waits for the program to end and checks its exit code.
expect_exit_0() {
  local end=$((SECONDS + 20))
  while kill -0 "$APP_PID" 2>/dev/null; do
    ((SECONDS < end)) || fail "the program did not end"
    sleep 0.1
  done
  local rc=0
  wait "$APP_PID" || rc=$?
  APP_PID=""
  [[ $rc -eq 0 ]] || fail "exit code $rc"
}

# The server handles the fake motion before the fake press, so no --sync here:
# "mousemove --sync" to where the pointer already is waits ~15 s for a motion
# that never comes.
click_at() { xdotool mousemove "$1" "$2" sleep 0.05 click 1; }

# expect_form_pixels SHOT: the window at WX,WY in the screenshot shows its
# outline, its white panels and a bar that is blue at its foot.
expect_form_pixels() {
  local shot=$1 r g b
  expect_pixel() {
    local got
    got=$(pixel "$shot" $((WX + $1)) $((WY + $2)))
    [[ "$got" == "$3" ]] || fail "pixel at window ($1,$2) is $got, expected $3 ($4)"
  }
  expect_pixel 0 0 "42,77,171" "outline, top left"
  expect_pixel 498 273 "42,77,171" "outline, bottom right"
  expect_pixel 0 150 "42,77,171" "outline, left edge"
  expect_pixel 304 178 "255,255,255" "white checksum panel"
  expect_pixel 60 250 "255,255,255" "white configuration panel"
  IFS=, read -r r g b <<<"$(pixel "$shot" $((WX + 250)) $((WY + 22)))"
  (( b > 150 && b > r + 60 && b > g + 40 )) || fail "the bar is not blue at its foot: $r,$g,$b"
}

# drag_bar: drags the bar of the window at WX,WY at a free spot by
# (+120,+60), in steps, with the left button held.
window_at() { [[ "$(window_pos)" == "$1 $2" ]]; }
drag_bar() {
  xdotool mousemove --sync $((WX + 300)) $((WY + 12))
  xdotool mousedown 1
  drag_held_bar
}

# drag_held_bar: with the bar of the window at WX,WY pressed, moves the
# pointer by (+120,+60) in steps and lets go. Each step waits until the
# window has followed: the next motion is then measured against where the
# window really is. The window must stay where it was let go.
drag_held_bar() {
  local step
  for step in 1 2 3 4; do
    xdotool mousemove_relative --sync 30 15
    wait_for 5 window_at $((WX + 30 * step)) $((WY + 15 * step)) \
      || { xdotool mouseup 1; fail "at drag step $step the window is at $(window_pos | tr ' ' ','), not at $((WX + 30 * step)),$((WY + 15 * step))"; }
  done
  xdotool mouseup 1
  sleep 0.3
  window_at $((WX + 120)) $((WY + 60)) \
    || fail "after the drag the window is at $(window_pos | tr ' ' ','), not at $((WX + 120)),$((WY + 60))"
}

# make_sample_file: DATA holds setup.exe of random bytes; expected is its MD5.
make_sample_file() {
  DATA="$WORK/data dir"
  mkdir -p "$DATA"
  head -c 300000 /dev/urandom >"$DATA/setup.exe"
  expected=$(md5sum <"$DATA/setup.exe" | cut -d' ' -f1)
}

# The title bar's close image lights up under the pointer; a click on it
# closes the program.
close_by_image() {
  local wx wy cx cy
  read -r wx wy < <(window_pos)
  read -r cx cy < <(control_centre main img_W_CLOSE_OFF)
  xdotool mousemove --sync $((wx + 300)) $((wy + 12))
  xdotool mousemove --sync $((wx + cx)) $((wy + cy))
  xdotool mousemove --sync $((wx + cx + 1)) $((wy + cy + 1))
  sleep 0.2
  xdotool click 1
}

# Moves the window as a window manager would and waits until it is there.
move_window() { # X Y
  xdotool windowmove "$WIN" "$1" "$2"
  wait_for 10 bash -c "[[ \"\$(xwininfo -id $WIN | awk '/Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4} END{print x, y}')\" == '$1 $2' ]]" \
    || fail "the window did not move to $1,$2"
}

# A small window manager, as on a desktop: stacking, focus and the place of
# transient windows are its business.
start_openbox() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  wait_for 10 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" \
    || fail "openbox did not start"
}

# start_drag_source ARGS...: the second program, offering ARGS (paths or
# encoded file: URLs) to drag; sets SRC (its window), SX and SY.
start_drag_source() {
  [[ -n "${QUARVEL_DRAGSOURCE:-}" && -x "$QUARVEL_DRAGSOURCE" ]] || fail "no drag source program (QUARVEL_DRAGSOURCE)"
  "$QUARVEL_DRAGSOURCE" "$@" >"$WORK/dragsource.log" 2>&1 &
  SRC_PID=$!
  wait_for 15 xdotool search --onlyvisible --name '^Quarvel drag source$' || fail "the drag source did not appear"
  SRC=$(xdotool search --onlyvisible --name '^Quarvel drag source$' | head -n 1)
  read -r SX SY < <(xwininfo -id "$SRC" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
}

# drag_to X Y: presses on the drag source (which makes it the active
# window under a window manager) and lets go at X,Y, at the pace of a hand:
# the drag source answers each step over XDND.
drag_to() {
  local step
  xdotool mousemove --sync $((SX + 60)) $((SY + 60)) mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((SX + 60 + ($1 - SX - 60) * step / 8)) $((SY + 60 + ($2 - SY - 60) * step / 8))
    sleep 0.1
  done
  xdotool mouseup 1
}

# stacked_above UPPER LOWER: in the window manager's stacking order
# (_NET_CLIENT_LIST_STACKING, bottom to top) UPPER lies above LOWER.
stacked_above() {
  local id i=0 upper=-1 lower=-1
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-fA-F]*'); do
    ((id == $1)) && upper=$i
    ((id == $2)) && lower=$i
    i=$((i + 1))
  done
  ((upper >= 0 && lower >= 0 && upper > lower))
}
active_window_is() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }

# another_program_active: the drag source is made the active window.
another_program_active() {
  xdotool windowactivate --sync "$SRC" 2>/dev/null || true
  wait_for 10 active_window_is "$SRC" || fail "the drag source did not become the active window"
}

# box_belongs_to_main TITLE: the box BOX lies above the main window; a click
# on the open button opens no dialog while it is up; Return then closes it,
# with the focus left where the window manager put it.
box_belongs_to_main() {
  local bx by bw bh ox oy
  expect_names "$BOX" "$1" "the box"
  wait_for 10 stacked_above "$BOX" "$WIN" \
    || fail "the box \"$1\" lies below the main window: $(xprop -root _NET_CLIENT_LIST_STACKING)"
  read -r bx by bw bh < <(xwininfo -id "$BOX" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                                    /^  Width:/{w=$2} /^  Height:/{h=$2} END{print x, y, w, h}')
  read -r ox oy < <(control_centre main cmd_OPEN)
  ((WX + ox < bx || WX + ox >= bx + bw || WY + oy < by || WY + oy >= by + bh)) \
    || fail "the box covers the open button: the click would not test the main window"
  click_control cmd_OPEN
  # A key that comes before the box takes input is lost: pressed again then,
  # as a person would.
  for _ in 1 2 3 4 5; do
    xdotool key Return
    wait_for 2 box_closed "$1" && break
  done
  box_closed "$1" || fail "Return did not close the box \"$1\" after a click on the main window"
  [[ -z $(xdotool search --name '^Load file$') ]] || fail "the open button opened its dialog while the box \"$1\" was up"
}

box_closed() { [[ -z $(xdotool search --onlyvisible --name "^$1\$" | grep -vx "$WIN") ]]; }
