#!/usr/bin/env bash
# Installs what is missing, builds and makes the Debian package
# build/package/quarvel_<version>-<revision>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
scripts/cpack-deb.sh build
