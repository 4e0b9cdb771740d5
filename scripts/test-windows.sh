#!/usr/bin/env bash
# The Windows leg: installs what is missing, cross-builds the window-free
# library, quarvel.exe and their tests for 32-bit Windows with mingw-w64 and
# runs them under Wine. Build and Wine prefix live in build-win32/.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD="$ROOT/build-win32"
started=$(date +%s)
report_time() { echo "Windows leg took $(( $(date +%s) - started )) s"; }
trap report_time EXIT

PACKAGES=(cmake make g++-mingw-w64-i686-posix mingw-w64-i686-dev binutils-mingw-w64-i686
          googletest wine wine32:i386 locales)
# The window tests need a display: a private X server.
PACKAGES+=(xvfb)
missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  # wine32 comes from the i386 architecture.
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Everything Wine keeps goes into the build folder; no display, no Mono or
# Gecko prompts, no menu entries in the home folder.
mkdir -p "$BUILD"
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

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-mingw32.cmake" \
      -DQUARVEL_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD" -j "$(nproc)"
ctest --test-dir "$BUILD" --output-on-failure --timeout 300 -j "$(nproc)"
