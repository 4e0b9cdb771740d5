#!/usr/bin/env bash
# Installs what is missing, builds and starts Quarvel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/quarvel
