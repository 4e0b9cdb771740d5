#!/usr/bin/env bash
# The installer under Wine, as a user without administrator rights has it:
# msiexec /i installs quietly into %LOCALAPPDATA%\Programs\Quarvel with the
# build's three files, a Start menu entry and an entry in the installed
# programs (name, version, publisher, icon); quarvel.exe started from that
# entry shows its window and, closed by its exit button, writes qrvl.ini
# beside itself; msiexec /x removes everything the package brought and keeps
# the settings the user made (qrvl.ini), as an uninstall on Windows does, so
# that a later install finds them.
# usage: msi_install.sh <build's quarvel.exe> <quarvel-*.msi>
# Wine prefix: the build's, or WINEPREFIX.
source "$(dirname "$0")/../e2e/lib.sh" "${1:?usage: msi_install.sh <quarvel.exe> <msi>}"
MSI=$(readlink -f "${2:?usage: msi_install.sh <quarvel.exe> <msi>}")
BUILD_DIR=$(dirname "$QUARVEL_EXE")
VERSION=$(sed -n 's/^project(Quarvel VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../../CMakeLists.txt")

start_desktop

# Folders of the prefix's user, as Wine names them.
user_folder() { winepath -u "$(wine cmd /c echo "%$1%" </dev/null | tr -d '\r')" 2>/dev/null; }
INSTALL="$(user_folder LOCALAPPDATA)/Programs/Quarvel"
LINK="$(user_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Quarvel.lnk"
[[ "$INSTALL" == /* && "$LINK" == /* ]] || fail "no user folders in the Wine prefix"

# The files of the prefix's drive, without Wine's own housekeeping.
drive_files() {
  (cd "$WINEPREFIX/drive_c" && find . -type f -o -type l) | grep -v '^./windows/\(temp\|Installer\)/' | sort
}
# The product code of Quarvel in the installed programs, as Wine's
# "Add/Remove Programs" lists them.
installed_product() { wine uninstaller --list </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/^\({[-0-9A-F]*}\)|||Quarvel$/\1/p' | grep .; }
# reg_value KEY NAME: the data of a value; the entry of the installed
# programs lies in HKCU or, under Wine, in HKLM.
reg_value() {
  wine reg query "$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' | awk -v n="$2" '$1 == n {sub(/^ *[^ ]+ +[^ ]+ +/, ""); print}'
}
arp_value() {
  local root value
  for root in HKCU HKLM; do
    value=$(reg_value "$root\Software\Microsoft\Windows\CurrentVersion\Uninstall\\$PRODUCT" "$1")
    [[ -n "$value" ]] && { echo "$value"; return 0; }
  done
  return 1
}
# The icon the installed programs show: the product's icon that Windows
# Installer keeps for the user.
product_icon() {
  wine reg query 'HKCU\Software\Microsoft\Installer\Products' /s </dev/null 2>/dev/null | tr -d '\r' \
    | awk '$1 == "ProductIcon" {sub(/^ *[^ ]+ +[^ ]+ +/, ""); print}' | grep -F "$PRODUCT"
}

# Left over from an interrupted run.
wine msiexec /x "$MSI" /qn </dev/null >/dev/null 2>&1 || true
rm -rf "$INSTALL"
before=$(drive_files)

wine msiexec /i "$MSI" /qn </dev/null >"$WORK/install.log" 2>&1 || fail "msiexec /i failed: $(cat "$WORK/install.log")"
for file in quarvel.exe Handbuch_QRVL.pdf NOTICES.txt; do
  [[ -f "$INSTALL/$file" ]] || fail "$file was not installed into $INSTALL"
done
cmp -s "$INSTALL/quarvel.exe" "$QUARVEL_EXE" || fail "the installed quarvel.exe is not the build's"
[[ -f "$LINK" ]] || fail "no Start menu entry $LINK"
PRODUCT=$(installed_product) || fail "not listed in the installed programs"
[[ "$(arp_value DisplayName)" == "Quarvel" ]] || fail "installed programs: name \"$(arp_value DisplayName)\""
[[ "$(arp_value DisplayVersion)" == "$VERSION" ]] || fail "installed programs: version \"$(arp_value DisplayVersion)\""
[[ "$(arp_value Publisher)" == "The Quarvel developers" ]] || fail "installed programs: publisher \"$(arp_value Publisher)\""
icon=$(product_icon) || fail "installed programs: no icon"
cmp -s "$(winepath -u "$icon")" "$(dirname "$0")/../../../resources/icons/quarvel.ico" || fail "installed programs: the icon $icon is not Quarvel's"

# Started from the Start menu entry, as a user starts it.
(cd "$WORK" && exec wine start /wait "$(winepath -w "$LINK")") >"$WORK/app.log" 2>&1 </dev/null &
APP_PID=$!
wait_for 60 xdotool search --onlyvisible --name '^Quarvel$' || fail "the installed program's window did not appear"
WIN=$(xdotool search --onlyvisible --name '^Quarvel$' | head -n 1)
wait_for 20 bar_painted "$WORK/started.png" || fail "the installed program's window was not painted"
read -r WX WY < <(window_pos)
click_control cmd_EXIT
expect_exit_0
grep -q '^\[Settings\]' "$INSTALL/qrvl.ini" || fail "no settings written beside the installed program"
settings=$(cat "$INSTALL/qrvl.ini")

wine msiexec /x "$MSI" /qn </dev/null >"$WORK/uninstall.log" 2>&1 || fail "msiexec /x failed: $(cat "$WORK/uninstall.log")"
[[ "$(ls -A "$INSTALL")" == "qrvl.ini" ]] || fail "left in $INSTALL: $(ls -A "$INSTALL" | tr '\n' ' ')"
[[ "$(cat "$INSTALL/qrvl.ini")" == "$settings" ]] || fail "the uninstall changed the user's settings"
[[ ! -e "$LINK" ]] || fail "the Start menu entry is still there"
! installed_product >/dev/null || fail "still listed in the installed programs"
[[ -z "$(arp_value DisplayName)" ]] || fail "the entry of the installed programs is still there"
! wine reg query 'HKCU\Software\Quarvel' </dev/null >/dev/null 2>&1 || fail "HKCU\\Software\\Quarvel is still there"
after=$(drive_files | grep -vx '\./.*/Programs/Quarvel/qrvl\.ini' || true)
[[ "$after" == "$before" ]] || fail "the uninstall left: $(comm -13 <(echo "$before") <(echo "$after") | tr '\n' ' ')"
rm -rf "$INSTALL"
echo "msi_install (Windows): passed"
