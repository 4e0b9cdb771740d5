#!/usr/bin/env bash
# Installs what is missing, builds and makes the Debian package
# build/package/quarvel_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build
cpack -G DEB
