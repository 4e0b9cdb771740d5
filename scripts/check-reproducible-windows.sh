#!/usr/bin/env bash
# Builds the Windows downloads twice from the committed sources, in two
# fresh clones at different paths, and checks that both zips are the same
# bytes. The Windows compile runs without a compiler cache, so each object
# is compiled in its own folder; the Linux tool that renders the manual may
# come from the cache. Takes two full builds (about 10 minutes on 2 cores);
# scripts/test-windows.sh runs the cheap part of this (link, manual, zip
# again) on every run.
# usage: scripts/check-reproducible-windows.sh [<commit>]
set -euo pipefail
# Both builds compile from nothing: a compiler cache would hand the second
# the first one's objects and hide any difference.
export CCACHE_DISABLE=1
cd "$(dirname "$0")/.."
ROOT=$PWD
COMMIT=$(git rev-parse "${1:-HEAD}")
WORK=$(mktemp -d /tmp/quarvel-reproducible.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
version=$(git show "$COMMIT:CMakeLists.txt" | sed -n 's/^project(Quarvel VERSION \([0-9.]*\).*/\1/p')
ZIP="build-win32/quarvel-$version-win32.zip"

build_in() {
  git clone -q --no-checkout "$ROOT" "$1"
  git -C "$1" checkout -q "$COMMIT"
  {
    cmake -S "$1" -B "$1/build" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$1/build" -j "$(nproc)" --target makemanual
    (cd "$1" && CCACHE_DISABLE=1 scripts/build-windows.sh)
  } >"$1.log" 2>&1 || { cat "$1.log"; echo "FAIL: the build in $1 failed"; exit 1; }
}

started=$(date +%s)
build_in "$WORK/first"
build_in "$WORK/second-build-elsewhere"
cmp "$WORK/first/$ZIP" "$WORK/second-build-elsewhere/$ZIP" \
  || { echo "FAIL: two builds of $COMMIT give different zips"; exit 1; }
echo "Two builds of $COMMIT give the same zip: $(sha256sum <"$WORK/first/$ZIP" | cut -d' ' -f1)"
echo "took $(( $(date +%s) - started )) s"
