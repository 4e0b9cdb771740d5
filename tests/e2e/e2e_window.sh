#!/usr/bin/env bash
# The real window in a real X server: its outline, bar and panels, and the
# close image that lights up under the pointer and ends the program with 0.
source "${QUARVEL_E2E_LIB:-$(dirname "$0")/lib.sh}"

start_xvfb
install_copy
start_app

read -r WX WY < <(window_pos)
shot="$WORK/window.png"
wait_for 10 bash -c "import -window root '$shot' && [[ \$(convert '$shot' -format '%[fx:int(255*p{$((WX+250)),$((WY+12))}.b)]' info:) -gt 150 ]]" \
  || fail "the title bar was not painted"
screenshot "$shot"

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

# Over the close image it turns hot; a click then closes the window.
close_by_image
expect_exit_0
echo "e2e_window: 1 passed, 0 failed"
