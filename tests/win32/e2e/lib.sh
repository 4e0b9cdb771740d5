# Shared helpers for the end-to-end tests of the Windows program: quarvel.exe
# under Wine in a private X server with a small window manager (openbox),
# one wineserver for the whole test, the Wine prefix of the build folder.
# Usage in a test: source lib.sh <path to quarvel.exe>
set -euo pipefail
QUARVEL_EXE=$(readlink -f "${1:?usage: e2e_*.sh <path to quarvel.exe>}")
: "${QUARVEL_FORM:?QUARVEL_FORM must name the place tool quarvel_form of the Linux build}"
# Waiting, pixels, clicks and control places are the Linux tests' own.
source "$(dirname "${BASH_SOURCE[0]}")/../../e2e/lib.sh" "$QUARVEL_EXE"

export WINEPREFIX=${WINEPREFIX:-$(dirname "$QUARVEL_EXE")/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
WM_PID=""

cleanup_wine() {
  [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [[ -n "$WM_PID" ]] && kill "$WM_PID" 2>/dev/null || true
  cleanup
}
trap cleanup_wine EXIT

# X server, window manager, and the wineserver that every Wine process of
# the test shares. Without a window manager keyboard input reaches a Wine
# window only under the pointer, and each closing window stalls.
start_desktop() {
  start_xvfb
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  wait_for 10 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" \
    || fail "openbox did not start"
  wineserver -k 2>/dev/null || true # left over from an interrupted run
  wineserver -p
}

# The program in a folder of its own (its settings live beside it), with
# the manual when one lies beside the build's program.
install_exe() {
  install_copy
  mv "$APP_DIR/quarvel" "$APP_DIR/quarvel.exe"
}

start_app() {
  (cd "$APP_DIR" && exec wine "$APP_DIR/quarvel.exe") >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  # The taskbar and window lists name it by the application's title alone.
  wait_for 60 xdotool search --onlyvisible --name '^Quarvel$' || fail "the window did not appear"
  WIN=$(xdotool search --onlyvisible --name '^Quarvel$' | head -n 1)
  expect_names "$WIN" "Quarvel" "the main window"
  # Painted: the bar's foot is blue.
  local shot="$WORK/started.png"
  wait_for 20 bar_painted "$shot" || fail "the window was not painted"
}

bar_painted() {
  local x y r g b
  read -r x y < <(window_pos)
  screenshot "$1"
  IFS=, read -r r g b <<<"$(pixel "$1" $((x + 250)) $((y + 22)))"
  (( b > 150 && b > r + 60 && b > g + 40 ))
}

# A Linux path as Wine's file dialog takes it: on drive Z:, with backslashes.
wine_path() { local p="Z:$1"; printf '%s' "${p//\//\\}"; }

# wait_box TITLE: waits for a visible window of that title, checks that a
# window manager reads exactly that title, and gives it the focus.
wait_box() {
  wait_for 20 xdotool search --onlyvisible --name "^$1\$" || fail "no window titled \"$1\""
  BOX=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
  expect_names "$BOX" "$1" "the window \"$1\""
  xdotool windowactivate --sync "$BOX" 2>/dev/null || xdotool windowfocus --sync "$BOX" 2>/dev/null || true
}

# close_box TITLE: Return on the box until it has gone. A key that reaches
# the box before it takes input is lost, so it is pressed again while the
# box is still there, each time with the focus given to it first.
close_box() {
  wait_box "$1"
  for _ in $(seq 1 20); do
    xdotool windowactivate --sync "$BOX" 2>/dev/null || xdotool windowfocus --sync "$BOX" 2>/dev/null || true
    xdotool key Return
    wait_for 2 box_gone "$1" && return 0
  done
  fail "the box \"$1\" stayed open"
}
box_gone() { [[ -z $(xdotool search --onlyvisible --name "^$1\$") ]]; }

# The clipboard as X sees it, once it holds what the first argument matches.
clipboard_matches() { [[ "$(xclip -o -selection clipboard 2>/dev/null)" =~ $1 ]]; }

# Wine hands the move of a pressed bar to the window manager a moment after
# the press, and a motion before that is lost; so does a press right after a
# release. The bar is therefore pressed once and nudged until the window
# takes the move (pressed again only when it never does), and the steps that
# are checked come after that, with the same button still held.
window_moved_from() { [[ "$(window_pos)" != "$1 $2" ]]; }
drag_bar() {
  local attempt nudge taken=0
  for attempt in 1 2 3; do
    read -r WX WY < <(window_pos)
    xdotool mousemove --sync $((WX + 300)) $((WY + 12))
    xdotool mousedown 1
    for nudge in 1 2 3; do
      xdotool mousemove_relative --sync 20 10
      wait_for 3 window_moved_from "$WX" "$WY" && { taken=1; break 2; }
    done
    xdotool mouseup 1
    sleep 0.5
  done
  ((taken)) || fail "pressed $attempt times, the bar moved no window"
  # Settled: the window manager has handled every nudge so far.
  local before=""
  until [[ "$before" == "$(window_pos)" ]]; do before=$(window_pos); sleep 0.3; done
  read -r WX WY < <(window_pos)
  drag_held_bar
}
