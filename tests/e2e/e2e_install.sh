#!/usr/bin/env bash
# cmake --install into a prefix with blanks and umlauts: the program folder
# holds the program and its manual, the menu entry names the installed program,
# and the installed program starts, opens its manual through the desktop and
# keeps its settings beside itself.
source "${QUARVEL_E2E_LIB:-$(dirname "$0")/lib.sh}"

# The X server first: it resets after its first client, which must be over
# before the program connects.
start_xvfb

BUILD=$(dirname "$QUARVEL_BIN")
PREFIX="$WORK/Mein Präfix Ü"
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 \
  || { cat "$WORK/install.log" >&2; fail "cmake --install failed"; }

APP_DIR="$PREFIX/opt/quarvel"
[[ -x "$APP_DIR/quarvel" ]] || fail "no program in $APP_DIR"
[[ -s "$APP_DIR/Handbuch_QRVL.pdf" ]] || fail "no manual beside the program"
# The icons, named after the application ID like the menu entry.
for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
  [[ -s "$PREFIX/share/icons/hicolor/$size/apps/org.example.Quarvel.png" ]] || fail "no $size icon"
done
[[ -s "$PREFIX/share/icons/hicolor/scalable/apps/org.example.Quarvel.svg" ]] || fail "no scalable icon"
[[ $(readlink -f "$PREFIX/bin/quarvel") == "$(readlink -f "$APP_DIR/quarvel")" ]] \
  || fail "bin/quarvel does not lead to the program"

ENTRY="$PREFIX/share/applications/org.example.Quarvel.desktop"
[[ -s "$ENTRY" ]] || fail "no desktop entry"
grep -qx 'Type=Application' "$ENTRY" || fail "the entry is no application"
grep -qx 'Icon=org.example.Quarvel' "$ENTRY" || fail "the entry names no icon"
exec_line=$(grep '^Exec=' "$ENTRY")
[[ "$exec_line" == "Exec=\"$APP_DIR/quarvel\"" ]] || fail "wrong $exec_line"

# A stand-in for xdg-open records what the program hands to the desktop.
mkdir -p "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<SH
#!/bin/sh
printf '%s\n' "\$1" >>"$WORK/opened"
SH
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"

start_app
expect_entry_window "$ENTRY"
read -r WX WY < <(window_pos)
click_control cmd_HELP
wait_for 10 test -s "$WORK/opened" || fail "the manual was not handed to the desktop"
opened=$(head -n 1 "$WORK/opened")
# A file: URL back to a path: drop the scheme, undo the %XX escapes.
opened_path=${opened#file://}
opened_path=$(printf '%b' "${opened_path//%/\\x}")
[[ "$opened_path" == "$APP_DIR/Handbuch_QRVL.pdf" ]] || fail "opened $opened"

click_control cmd_EXIT
expect_exit_0
[[ -s "$APP_DIR/qrvl.ini" ]] || fail "no settings beside the installed program"
echo "e2e_install: passed"
