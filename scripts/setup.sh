#!/usr/bin/env bash
# Installs the Debian packages Quarvel needs to build, run and test.
# Silent when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

PACKAGES=(
  g++ cmake make pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev
  libgtest-dev libbenchmark-dev libssl-dev
  xvfb xdotool x11-utils xclip imagemagick openbox libx11-dev
  fonts-liberation2 fonts-dejavu-core
  xdg-utils poppler-utils
  dbus-daemon at-spi2-core python3-pyatspi
  dpkg-dev lintian desktop-file-utils appstream appstream-compose
  clang libclang-rt-14-dev llvm
)
install_missing "${PACKAGES[@]}"
