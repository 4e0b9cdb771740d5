#!/usr/bin/env bash
# The 32-bit Windows build under Wine against the Linux build, on the same
# 1 GiB file in the page cache, in one run and in turns: MD5File of each,
# and GetMD5 in the Win32 window. Prints each median and the ratios.
#
# Usage: bench/run-windows.sh        (after scripts/build-windows.sh)
# QUARVEL_BENCH_FILE: the 1 GiB file to use; made there (and kept) when missing.
# Without it a temporary file is made and removed afterwards.
# QUARVEL_BENCH_REPETITIONS: measurements of each (default 5).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
runs=${QUARVEL_BENCH_REPETITIONS:-5}

cmake --build "$ROOT/build" --target md5file_times -j2 >/dev/null
cmake --build "$ROOT/build-win32" --target md5file_times getmd5_times -j2 >/dev/null

WORK=$(mktemp -d /tmp/quarvel-bench-win.XXXXXX)
XVFB_PID=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

file=${QUARVEL_BENCH_FILE:-$WORK/1GiB.bin}
if [[ ! -s "$file" ]]; then
  echo "Making the 1 GiB file $file"
  head -c 1073741824 /dev/urandom >"$file"
fi
cat "$file" >/dev/null # into the page cache

# The window needs a display; one wineserver serves every start.
export WINEPREFIX="$ROOT/build-win32/wineprefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 1 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
export DISPLAY=":$display"
wineserver -k 2>/dev/null || true
wineserver -p
wine cmd /c exit >/dev/null 2>&1 </dev/null

winfile="Z:${file//\//\\}"
for _ in $(seq 1 "$runs"); do
  "$ROOT/build/bench/times/md5file_times" "$file" 1 | sed 's/^/linux64 /'
  wine "$ROOT/build-win32/bench/times/md5file_times.exe" "$winfile" 1 | tr -d '\r' | sed 's/^/win32 /'
  wine "$ROOT/build-win32/bench/win32/getmd5_times.exe" "$winfile" 1 | tr -d '\r' | grep '^GetMD5' \
    | sed 's/^/win32 /'
done >"$WORK/times"
[[ -z "${QUARVEL_BENCH_RAW:-}" ]] || cat "$WORK/times"

# Every digest must be the same, or a time means nothing.
[[ $(awk '{print $4}' "$WORK/times" | tr 'A-F' 'a-f' | sort -u | wc -l) -eq 1 ]] \
  || { echo "the builds disagree on the digest:"; cat "$WORK/times"; exit 1; }
# Median and fastest of one kind of measurement.
stat() { awk -v w="$1 $2" '$1" "$2 == w {print $3}' "$WORK/times" | sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)], a[1]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.3f", a/b}'; }
read -r linux linux_min < <(stat linux64 MD5File)
read -r win win_min < <(stat win32 MD5File)
read -r window window_min < <(stat win32 GetMD5)
echo "median (fastest) of $runs, in ms; ratios against the Linux MD5File"
echo "MD5File, Linux 64-bit:              $linux ($linux_min)"
echo "MD5File, Windows 32-bit under Wine: $win ($win_min): $(ratio "$win" "$linux") ($(ratio "$win_min" "$linux_min"))"
echo "GetMD5 in the Win32 window:         $window ($window_min): $(ratio "$window" "$linux") ($(ratio "$window_min" "$linux_min"))"
