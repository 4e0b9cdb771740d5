#!/usr/bin/env bash
# The file named is the file opened: a file whose name is not UTF-8
# ("\xFF\xFEinv.exe") is dropped from another program, beside a decoy whose
# name is what those bytes read as in text ("\uFFFD\uFFFDinv.exe"). The
# checksum shown is the real file's, and a save appends to the real file's
# checksum file, never to the decoy's.
source "${QUARVEL_E2E_LIB:-$(dirname "$0")/lib.sh}"

# url_path PATH: the path percent-encoded byte for byte, as in a file: URL.
url_path() {
  local LC_ALL=C s=$1 out="" c i
  for ((i = 0; i < ${#s}; i++)); do
    c=${s:i:1}
    case $c in
      [A-Za-z0-9/._~-]) out+=$c ;;
      *) printf -v c '%%%02X' "'$c"; out+=$c ;;
    esac
  done
  printf '%s' "$out"
}

start_xvfb
install_copy
DATA="$WORK/data dir"
mkdir -p "$DATA"
REAL="$DATA/"$'\xff\xfe'"inv.exe"
DECOY="$DATA/"$'\xef\xbf\xbd\xef\xbf\xbd'"inv.exe"
printf 'the real file\n' >"$REAL"
printf 'a decoy\n' >"$DECOY"
want=$(md5sum <"$REAL" | cut -d' ' -f1)
start_app
read -r WX WY < <(window_pos)

start_drag_source "file://$(url_path "$REAL")"
drag_to $((WX + 300)) $((WY + 160))
copy_gives() {
  click_control cmd_COPY
  [[ "$(xclip -o -selection clipboard 2>/dev/null || true)" == "$1" ]]
}
wait_for 15 copy_gives "$want" \
  || fail "after the drop the checksum is '$(xclip -o -selection clipboard 2>/dev/null)', expected the real file's $want"

click_control cmd_SAVE
wait_for 15 find_window '^Finished$' || fail "no success box after saving"
BOX=$(find_window '^Finished$')
xdotool windowfocus --sync "$BOX" 2>/dev/null || true
xdotool key Return
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Finished$'" || fail "Return did not close the box"
SUMS="$DATA/"$'\xff\xfe'"inv.md5"
[[ -f "$SUMS" ]] || fail "no checksum file beside the real file: $(ls "$DATA" | od -c | head -5)"
[[ "$(cat "$SUMS")" == "$want  "$'\xff\xfe'"inv.exe"$'\r' ]] || fail "the checksum file holds: $(cat -A "$SUMS")"
[[ ! -e "$DATA/"$'\xef\xbf\xbd\xef\xbf\xbd'"inv.md5" ]] || fail "a checksum file was written for the decoy"

click_control cmd_EXIT
expect_exit_0
echo "e2e_filenames: passed"
