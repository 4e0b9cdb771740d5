#!/usr/bin/env bash
# Two Debian packages of the committed HEAD, built apart, must be the same
# file: each from a clone of its own at a path of its own, configured and
# built from nothing (no compiler cache) with the program alone, packaged by
# cpack. Takes a few minutes (two builds); the test suite's package_reproducible
# checks the packaging half of it in seconds.
set -euo pipefail
# Both builds compile from nothing: a compiler cache would hand the second
# the first one's objects and hide any difference.
export CCACHE_DISABLE=1
cd "$(dirname "$0")/.."
started=$(date +%s)
scripts/setup.sh
WORK=$(mktemp -d /var/tmp/quarvel-reproducible.XXXXXX)
trap 'rm -rf "$WORK"; echo "reproducibility test took $(( $(date +%s) - started )) s"' EXIT
commit=$(git rev-parse HEAD)
[[ -z $(git status --porcelain --untracked-files=no) ]] || echo "note: uncommitted changes are not in the test; it builds $commit"

# build FOLDER: clones HEAD into FOLDER/quarvel, builds and packages it there,
# and prints the package's path.
build() {
  git clone -q --no-local . "$1/quarvel" && git -C "$1/quarvel" checkout -q "$commit" || return 1
  env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
    cmake -S "$1/quarvel" -B "$1/quarvel/out" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
          -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_OpenSSL=ON >"$1/build.log" 2>&1 \
    && cmake --build "$1/quarvel/out" --parallel "$(nproc)" >>"$1/build.log" 2>&1 \
    && "$1/quarvel/scripts/cpack-deb.sh" "$1/quarvel/out" >>"$1/build.log" 2>&1 \
    && ls "$1"/quarvel/out/package/*.deb
}
echo "== building $commit in two places"
first=$(build "$WORK/a") || { tail -n 30 "$WORK/a/build.log" >&2; exit 1; }
second=$(build "$WORK/another/place") || { tail -n 30 "$WORK/another/place/build.log" >&2; exit 1; }
if ! cmp "$first" "$second"; then
  echo "FAIL: the two packages differ (kept in $WORK)" >&2
  trap - EXIT
  exit 1
fi
echo "test-reproducible: the two packages are the same file ($(basename "$first"), $(sha256sum <"$first" | cut -c1-16))"
