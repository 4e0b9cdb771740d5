#!/usr/bin/env bash
# The Windows leg: builds the downloads with scripts/build-windows.sh
# (installing what is missing) and checks them, checks that a second build
# gives the same bytes, then builds the tests and the Wine prefix and runs
# the window-free library's tests and the Win32 window tests under Wine, the
# end-to-end tests of quarvel.exe under Wine, and the installer's install,
# start and uninstall under Wine. Builds and Wine prefix live in build-win32/.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD="$ROOT/build-win32"
HOST_BUILD="$ROOT/build"
JOBS=$(nproc)
started=$(date +%s)
report_time() { echo "Windows leg took $(( $(date +%s) - started )) s"; }
trap report_time EXIT

# The checks below build again with the same time stamp.
source scripts/lib/source-date.sh
scripts/build-windows.sh
version=$(sed -n 's/^project(Quarvel VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")
bash tests/win32/check_package.sh "$BUILD/quarvel-$version-win32.zip" "$BUILD/quarvel-$version-win32.msi"
bash tests/win32/check_reproducible.sh "$BUILD" "$HOST_BUILD" "$BUILD/quarvel-$version-win32.zip"

# Wine, an X server, a window manager and the X tools for the tests; locales
# for the Japanese code page the tests run in. wine32 comes from the i386
# architecture.
source scripts/lib/packages.sh
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  as_root dpkg --add-architecture i386
fi
install_missing wine wine32:i386 locales xvfb openbox xdotool x11-utils xclip imagemagick unzip msitools
# The tool that prints where the form description puts each control, and
# the X programs the end-to-end tests drop files and close windows with.
cmake --build "$HOST_BUILD" -j "$JOBS" --target quarvel_form e2e_dragsource e2e_netclose

# Everything Wine keeps goes into the build folder; no Mono or Gecko
# prompts, no menu entries in the home folder.
export WINEPREFIX="$BUILD/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY
# Wine creates windows only with a display: the Win32 window tests get a
# private X server, the first free display number from 90 on.
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; report_time' EXIT
for _ in $(seq 1 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
export DISPLAY=":$display"
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
  echo "Creating the Wine prefix in $WINEPREFIX"
  timeout 600 wineboot -i >/dev/null 2>&1 || { echo "wineboot failed"; exit 1; }
  # The registry is on disk once that server has gone.
  timeout 120 wineserver -w
fi
# One server for the whole run rather than one per test program start. Its
# background services start now, with no pipe to hold open: started by a test
# program, they would keep CTest waiting for that program's output forever.
wineserver -k 2>/dev/null || true # left over from an interrupted run
wineserver -p
timeout 120 wine cmd /c exit >/dev/null 2>&1 </dev/null
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true; report_time' EXIT

# The tests: CTest finds the GoogleTest cases by running them under Wine.
cmake --build "$BUILD" -j "$JOBS"
ctest --test-dir "$BUILD" --output-on-failure --timeout 300 -j "$JOBS"

# End to end: each test starts its own X server, window manager and
# wineserver, on the same prefix, so this run's server goes first.
wineserver -k 2>/dev/null || true
kill "$xvfb_pid" 2>/dev/null || true
trap report_time EXIT
failed=0
for test in tests/win32/e2e/e2e_*.sh; do
  QUARVEL_FORM="$HOST_BUILD/tools/quarvel_form" QUARVEL_DRAGSOURCE="$HOST_BUILD/tests/e2e/e2e_dragsource" \
    QUARVEL_NETCLOSE="$HOST_BUILD/tests/e2e/e2e_netclose" timeout 300 bash "$test" "$BUILD/quarvel.exe" || failed=1
done
# The installer: installed, started from the Start menu and removed again.
QUARVEL_FORM="$HOST_BUILD/tools/quarvel_form" timeout 300 \
  bash tests/win32/msi/msi_install.sh "$BUILD/quarvel.exe" "$BUILD/quarvel-$version-win32.msi" || failed=1
[[ $failed -eq 0 ]] || { echo "end-to-end tests under Wine failed"; exit 1; }
