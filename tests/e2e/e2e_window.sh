#!/usr/bin/env bash
# The real window in a real X server: its outline, bar and panels, German
# picked from the language box's list, and the close image that lights up
# under the pointer and ends the program with 0, keeping German.
source "${QUARVEL_E2E_LIB:-$(dirname "$0")/lib.sh}"

start_xvfb
install_copy
start_app

read -r WX WY < <(window_pos)
shot="$WORK/window.png"
wait_for 10 bash -c "import -window root '$shot' && [[ \$(convert '$shot' -format '%[fx:int(255*p{$((WX+250)),$((WY+12))}.b)]' info:) -gt 150 ]]" \
  || fail "the title bar was not painted"
screenshot "$shot"

expect_form_pixels "$shot"

# The language box's list opens right below it, one row per item; the
# second row is German.
open_language_list
pick_german

# Over the close image it turns hot; a click then closes the window.
close_by_image
expect_exit_0
tr -d '\r' <"$APP_DIR/qrvl.ini" | grep -qx 'Language=1' || fail "German was not kept: $(cat -A "$APP_DIR/qrvl.ini")"
echo "e2e_window: 1 passed, 0 failed"
