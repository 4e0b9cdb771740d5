#!/usr/bin/env bash
# quarvel.exe under Wine: message boxes belong to the main window, also
# while another program is the active one. With the window staying on top,
# a folder dropped from another X program (Wine turns the XDND drop into
# WM_DROPFILES) gives the "Error" box, and a close from the taskbar
# (_NET_CLOSE_WINDOW) with a qrvl.ini that cannot be written gives the
# "Quarvel" box. Each lies above the main window, the main window takes no
# click while it is up (its open button opens no dialog), and Return closes
# it; after the second the program ends with 0.
source "$(dirname "$0")/lib.sh"
[[ -n "${QUARVEL_NETCLOSE:-}" && -x "$QUARVEL_NETCLOSE" ]] || fail "no close request program (QUARVEL_NETCLOSE)"

start_desktop
install_exe
# A folder in the settings file's place: nothing can be written, by root too.
mkdir "$APP_DIR/qrvl.ini"
start_app
read -r WX WY < <(window_pos)
xprop -id "$WIN" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE' || fail "the window does not stay on top"
make_sample_file
start_drag_source "$DATA"

another_program_active
drag_to $((WX + 300)) $((WY + 160))
wait_box_of_main() { find_window "^$1\$" "$WIN"; }
wait_for 30 wait_box_of_main "Error" || fail "no failure box after a folder was dropped"
BOX=$(wait_box_of_main "Error")
box_belongs_to_main "Error"

another_program_active
"$QUARVEL_NETCLOSE" "$WIN"
wait_for 30 wait_box_of_main "Quarvel" || fail "no error box after a close from the taskbar"
BOX=$(wait_box_of_main "Quarvel")
box_belongs_to_main "Quarvel"
expect_exit_0
echo "e2e_messagebox (Windows): passed"
