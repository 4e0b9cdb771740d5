#!/usr/bin/env bash
# The Debian package in a bare Debian 12 system: debootstraps one into a
# throwaway folder, installs the package there with apt, starts
# /usr/bin/quarvel as an ordinary user in an Xvfb of this machine, closes it,
# finds the window's position in that user's ~/.config/quarvel/qrvl.ini,
# starts again at that position, purges the package and checks that nothing
# of it is left outside the user's home. Needs root and network access to a
# Debian mirror (QUARVEL_MIRROR, default deb.debian.org). QUARVEL_SYSTEM_TARBALL
# names a tar file that keeps the debootstrapped system between runs: made
# when missing, unpacked instead of a new debootstrap when present.
#
# --local runs the same steps without network in seconds: the system is this
# machine's own root under an overlay whose changes go to a throwaway layer,
# apt installs the package from what is installed here, and only that layer
# is searched for leftovers. The test suite runs it so that the script
# cannot break unnoticed.
#
# QUARVEL_BUILD names the build folder (default build/), where the package is
# made unless QUARVEL_DEB names one and where the tests' quarvel_form lives.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)
LOCAL=0
[[ ${1:-} == --local ]] && LOCAL=1
if [[ $(id -u) -ne 0 ]]; then
  echo "run as root (debootstrap, mount and chroot need it)" >&2
  # The test suite counts this as skipped.
  exit 77
fi

PACKAGES=(xvfb xdotool x11-utils)
((LOCAL)) || PACKAGES+=(debootstrap)
missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  apt-get -o DPkg::Lock::Timeout=900 update -q
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
fi

BUILD=$(readlink -f "${QUARVEL_BUILD:-build}")
DEB=${QUARVEL_DEB:-}
if [[ -z "$DEB" ]]; then
  scripts/package.sh
  DEB=$(ls "$BUILD"/package/quarvel_*_amd64.deb)
fi
DEB=$(readlink -f "$DEB")
# The helpers click controls where the form description puts them.
export QUARVEL_FORM="$BUILD/tools/quarvel_form"
[[ -x "$QUARVEL_FORM" || -n "${QUARVEL_BUILD:-}" ]] || scripts/build.sh quarvel_form

# The end-to-end helpers: Xvfb, waiting, the window's place, closing.
source tests/e2e/lib.sh "$DEB"
SYSTEM=$(mktemp -d /var/tmp/quarvel-system.XXXXXX)
chmod 755 "$SYSTEM" # the system's root: every user passes through it
MOUNTS=()
teardown() {
  local m
  for m in "${MOUNTS[@]}"; do umount -l "$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$SYSTEM"
  cleanup
  echo "system test took $(( $(date +%s) - started )) s"
}
trap teardown EXIT
in_system() { chroot "$SYSTEM" "$@"; }
bind() { mkdir -p "$SYSTEM$2"; mount "${@:3}" "$1" "$SYSTEM$2"; MOUNTS=("$SYSTEM$2" "${MOUNTS[@]}"); }

TARBALL=${QUARVEL_SYSTEM_TARBALL:-}
# Where whatever the package leaves behind would be: the whole system, or
# the overlay's layer of changes.
CHANGES=$SYSTEM
if ((LOCAL)); then
  echo "== this machine's root under an overlay at $SYSTEM"
  LAYERS="$WORK/layers"
  mkdir "$LAYERS"
  # The layers on a file system of their own: never inside the root they cover.
  mount -t tmpfs -o size=512m tmpfs "$LAYERS"
  MOUNTS=("$LAYERS")
  mkdir "$LAYERS/upper" "$LAYERS/work"
  mount -t overlay overlay -o "lowerdir=/,upperdir=$LAYERS/upper,workdir=$LAYERS/work" "$SYSTEM"
  MOUNTS=("$SYSTEM" "${MOUNTS[@]}")
  CHANGES="$LAYERS/upper"
elif [[ -n "$TARBALL" && -f "$TARBALL" ]]; then
  echo "== Debian 12 from $TARBALL into $SYSTEM"
  tar -xf "$TARBALL" -C "$SYSTEM"
else
  echo "== debootstrap Debian 12 into $SYSTEM"
  debootstrap --variant=minbase bookworm "$SYSTEM" "${QUARVEL_MIRROR:-http://deb.debian.org/debian}" \
    >"$WORK/debootstrap.log" 2>&1 || { tail -n 30 "$WORK/debootstrap.log" >&2; fail "debootstrap failed"; }
  [[ -z "$TARBALL" ]] || tar -cf "$TARBALL" -C "$SYSTEM" .
fi
echo "   took $(( $(date +%s) - started )) s"
bind proc /proc -t proc
bind /dev /dev --bind
# The X server of this machine puts its socket here, maybe not yet started.
[[ -d /tmp/.X11-unix ]] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
bind /tmp/.X11-unix /tmp/.X11-unix --bind

echo "== apt-get install ./$(basename "$DEB")"
cp "$DEB" "$SYSTEM/root/"
# Here the dependencies must be installed already: apt knows no source to
# fetch anything from.
install_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=/nonexistent)
if ((!LOCAL)); then
  cp /etc/resolv.conf "$SYSTEM/etc/resolv.conf"
  install_options=()
  in_system env DEBIAN_FRONTEND=noninteractive apt-get update -q >"$WORK/apt.log" 2>&1 \
    || { tail -n 30 "$WORK/apt.log" >&2; fail "apt-get update failed"; }
fi
# The manual page index is none of the package's business, and rebuilding it
# is the slowest step of an install.
in_system debconf-set-selections <<<"man-db man-db/auto-update boolean false"
in_system env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${install_options[@]}" \
  "/root/$(basename "$DEB")" >>"$WORK/apt.log" 2>&1 \
  || { tail -n 30 "$WORK/apt.log" >&2; fail "the package did not install"; }
rm "$SYSTEM/root/$(basename "$DEB")"
in_system dpkg -L quarvel >"$WORK/files"
[[ -x "$SYSTEM/usr/bin/quarvel" ]] || fail "no /usr/bin/quarvel"
echo "   took $(( $(date +%s) - started )) s in all"
step=$(date +%s)

echo "== start as an ordinary user"
in_system useradd --create-home --shell /bin/sh quser
# chroot execs the program, so it keeps the process id started.
AS_USER=(chroot --userspec=quser:quser "$SYSTEM" env -i HOME=/home/quser PATH=/usr/bin:/bin)
start_xvfb
AS_USER+=(DISPLAY="$DISPLAY")
INI="$SYSTEM/home/quser/.config/quarvel/qrvl.ini"
start_program "${AS_USER[@]}" /usr/bin/quarvel
move_window 140 90
close_by_image
expect_exit_0
[[ -f "$INI" ]] || fail "no ~/.config/quarvel/qrvl.ini: $(cat "$WORK/app.log")"
grep -qx 'Top=90' "$INI" && grep -qx 'Left=140' "$INI" || fail "the position is not in the settings: $(cat "$INI")"
[[ ! -e "$SYSTEM/usr/lib/quarvel/qrvl.ini" ]] || fail "a settings file beside the installed program"
start_program "${AS_USER[@]}" /usr/bin/quarvel
read -r WX WY < <(window_pos)
[[ "$WX $WY" == "140 90" ]] || fail "the second start is at $WX,$WY, not at the stored 140,90"
close_by_image
expect_exit_0
echo "   the settings went to ~/.config/quarvel/qrvl.ini and came back ($(( $(date +%s) - step )) s)"

echo "== apt-get purge quarvel"
in_system env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "${install_options[@]}" quarvel >>"$WORK/apt.log" 2>&1 \
  || { tail -n 30 "$WORK/apt.log" >&2; fail "the package did not purge"; }
in_system dpkg-query -W -f='${Status}' quarvel 2>/dev/null | grep -q 'installed' && fail "quarvel is still known to dpkg"
while IFS= read -r path; do
  [[ -e "$SYSTEM$path" || -L "$SYSTEM$path" ]] || continue
  [[ -d "$SYSTEM$path" && ! -L "$SYSTEM$path" ]] || fail "left behind: $path"
  [[ "$path" != *quarvel* ]] || fail "folder left behind: $path"
done <"$WORK/files"
left=$(cd "$CHANGES" && find . -xdev \( -path ./home/quser -o -path ./proc -o -path ./dev -o -path ./tmp/.X11-unix \) -prune \
       -o -iname '*quarvel*' -print)
[[ -z "$left" ]] || fail "left behind: $left"
[[ -f "$INI" ]] || fail "the user's settings went with the package"
echo "test-package-system: passed"
