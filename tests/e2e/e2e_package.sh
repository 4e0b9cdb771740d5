#!/usr/bin/env bash
# The Debian package, unpacked into a root of its own on this machine and
# started from its /usr/bin/quarvel by a user who cannot write the program's
# folder: the settings go to that user's ~/.config/quarvel/qrvl.ini, nothing
# lands beside the program, and the next start finds the window where it was
# left. (scripts/test-package-system.sh does the same with apt in a bare
# Debian system.)
source "${QUARVEL_E2E_LIB:-$(dirname "$0")/lib.sh}"

DEB=${QUARVEL_DEB:-$(ls "$(dirname "$QUARVEL_BIN")"/package/quarvel_*_amd64.deb | head -n 1)}
[[ -f "$DEB" ]] || fail "no package at $DEB (cpack makes it)"
user=nobody
id "$user" >/dev/null 2>&1 || fail "no user $user to start the program as"

start_xvfb
chmod 755 "$WORK"
ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"
PROGRAM_DIR="$ROOT/usr/lib/quarvel"
[[ -x "$PROGRAM_DIR/quarvel" && -s "$PROGRAM_DIR/Handbuch_QRVL.pdf" ]] || fail "no program and manual in /usr/lib/quarvel"
[[ $(readlink -f "$ROOT/usr/bin/quarvel") == "$PROGRAM_DIR/quarvel" ]] || fail "/usr/bin/quarvel does not lead to the program"
ENTRY="$ROOT/usr/share/applications/org.example.Quarvel.desktop"
[[ $(grep '^Exec=' "$ENTRY") == "Exec=quarvel" ]] || fail "the menu entry does not start quarvel"
grep -qx 'Icon=org.example.Quarvel' "$ENTRY" || fail "the entry does not name the icons by the application ID"

HOME_DIR="$WORK/home"
mkdir -p "$HOME_DIR"
chown "$user:" "$HOME_DIR"
# Each step execs the next, so the program keeps the process id started.
AS_USER=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups
         env -i HOME="$HOME_DIR" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin)
start_session_bus "${AS_USER[@]}"
AS_USER+=(DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS")
"${AS_USER[@]}" test -w "$PROGRAM_DIR" && fail "$user can write the program's folder; the test needs one it cannot"

INI="$HOME_DIR/.config/quarvel/qrvl.ini"
start_program "${AS_USER[@]}" "$ROOT/usr/bin/quarvel"
expect_entry_window "$ENTRY"
read -r WX WY < <(window_pos)
[[ "$WX $WY" == "262 247" ]] || fail "the first start is at $WX,$WY, not centred at 262,247"
move_window 100 60
close_by_image
expect_exit_0
[[ -z $(xdotool search --onlyvisible --name '^Quarvel$' 2>/dev/null) ]] || fail "an error box was shown"

[[ -f "$INI" ]] || fail "no settings in ~/.config/quarvel/qrvl.ini"
diff -u <(printf '[Settings]\nTop=60\nLeft=100\nStayOnTop=1\nLanguage=0\n') "$INI" >"$WORK/ini.diff" \
  || fail "the user's settings differ: $(cat "$WORK/ini.diff")"
[[ $(stat -c '%U' "$INI") == "$user" ]] || fail "the settings are not the user's"
[[ $(stat -c '%U %a' "$(dirname "$INI")") == "$user 700" ]] || fail "the settings folder is not the user's alone"
[[ -z $(find "$ROOT" -newer "$DEB" ! -type d) ]] || fail "something was written into the installed tree: $(find "$ROOT" -newer "$DEB" ! -type d)"
[[ ! -e "$PROGRAM_DIR/qrvl.ini" ]] || fail "a settings file beside the installed program"

start_program "${AS_USER[@]}" "$ROOT/usr/bin/quarvel"
read -r WX WY < <(window_pos)
[[ "$WX $WY" == "100 60" ]] || fail "the second start is at $WX,$WY, not at the stored 100,60"
close_by_image
expect_exit_0
echo "e2e_package: passed"
