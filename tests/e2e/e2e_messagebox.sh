#!/usr/bin/env bash
# Message boxes belong to the main window, also while another program is
# the active one: under a window manager (openbox), with the window staying
# on top, a folder dropped from another program gives the "Error" box, and a
# close from the taskbar (_NET_CLOSE_WINDOW) with settings that cannot be
# written gives the "Quarvel" box. Each lies above the main window, the main
# window takes no click while it is up (its open button opens no dialog),
# and Return closes it; after the second the program ends with 0.
source "${QUARVEL_E2E_LIB:-$(dirname "$0")/lib.sh}"
[[ -n "${QUARVEL_NETCLOSE:-}" && -x "$QUARVEL_NETCLOSE" ]] || fail "no close request program (QUARVEL_NETCLOSE)"

start_xvfb
start_openbox
install_copy
# Settings that cannot be written, by root too: a folder in the file's
# place, and the per-user place under a regular file.
mkdir "$APP_DIR/qrvl.ini"
: >"$WORK/regular-file"
export XDG_CONFIG_HOME="$WORK/regular-file/config"
start_app
read -r WX WY < <(window_pos)
xprop -id "$WIN" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE' || fail "the window does not stay on top"
make_sample_file
start_drag_source "$DATA"

# A folder dropped from the other program: the checksum fails.
another_program_active
drag_to $((WX + 300)) $((WY + 160))
wait_for 20 find_window '^Error$' || fail "no failure box after a folder was dropped"
BOX=$(find_window '^Error$')
box_belongs_to_main "Error"

# A close from the taskbar while the other program is active: the settings
# cannot be written, the box says so, and the program still ends.
another_program_active
"$QUARVEL_NETCLOSE" "$WIN"
wait_for 20 find_window '^Quarvel$' "$WIN" || fail "no error box after a close from the taskbar"
BOX=$(find_window '^Quarvel$' "$WIN")
box_belongs_to_main "Quarvel"
expect_exit_0
echo "e2e_messagebox: passed"
