#!/usr/bin/env bash
# A build of the program alone (BUILD_TESTING=OFF) must configure with
# GoogleTest, OpenSSL and Google Benchmark out of sight, offer the program and
# its manual, and no test program.
set -euo pipefail
SOURCE=${1:?usage: plain_build.sh <source folder>}
WORK=$(mktemp -d /tmp/quarvel-plain.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

cmake -S "$SOURCE" -B "$WORK" -DBUILD_TESTING=OFF \
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_OpenSSL=ON \
      -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$WORK/configure.log" 2>&1 \
  || { cat "$WORK/configure.log" >&2; echo "FAIL: the plain build does not configure" >&2; exit 1; }
targets=$(cmake --build "$WORK" --target help)
for wanted in quarvel manual; do
  grep -qx "\.\.\. $wanted" <<<"$targets" || { echo "FAIL: no target $wanted" >&2; exit 1; }
done
for unwanted in core_tests tst_checksum e2e_dragsource quarvel_bench; do
  grep -qx "\.\.\. $unwanted" <<<"$targets" && { echo "FAIL: the plain build has $unwanted" >&2; exit 1; }
done
[[ -z $(ctest --test-dir "$WORK" -N | grep 'Test *#') ]] || { echo "FAIL: the plain build lists tests" >&2; exit 1; }
echo "plain_build: passed"
