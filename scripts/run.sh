#!/usr/bin/env bash
# Installs what is missing, builds the program and its manual and starts
# Quarvel. The tests are built by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh quarvel manual
exec build/quarvel
