#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer; Debug at -O1 only, since nothing in the library
# depends on NDEBUG) in build-fuzz/ and runs them all at once for a fixed
# time, so each target gets its share of the cores and a new target adds no
# time to the run. Each starts from its seeds in
# tests/fuzz/corpus/<target>/ and from what earlier runs found, kept in
# build-fuzz/corpus/<target>/. A crash, a leak, a hang or a broken promise
# leaves its input in build-fuzz/crashes/ and fails the run.
#
# Usage: scripts/fuzz.sh [seconds for the whole run, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD="$ROOT/build-fuzz"
RUN_SECONDS=${1:-60}
[[ "$RUN_SECONDS" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [seconds]" >&2; exit 2; }
started=$(date +%s)
report_time() { echo "Fuzzing took $(( $(date +%s) - started )) s"; }
trap report_time EXIT

scripts/setup.sh
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DQUARVEL_FUZZ=ON \
      -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)"

mapfile -t TARGETS < <(find "$ROOT/tests/fuzz" -maxdepth 1 -name '*Fuzz.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
# Failed inputs of an earlier run were reported by it; each run starts afresh.
rm -rf "$BUILD/crashes" "$BUILD/logs"
mkdir -p "$BUILD/crashes" "$BUILD/logs"
# The settings and full-disk targets write and sync files per input: in
# memory that takes no time and wears no disk.
SCRATCH=$(mktemp -d "$( [[ -w /dev/shm ]] && echo /dev/shm || echo "${TMPDIR:-/tmp}" )/quarvel-fuzz.XXXXXX")
trap 'rm -rf "$SCRATCH"; report_time' EXIT

fuzz_one() {
  local target=$1
  mkdir -p "$BUILD/corpus/$target"
  if TMPDIR="$SCRATCH" "$BUILD/tests/fuzz/$target" \
      "$BUILD/corpus/$target" "$ROOT/tests/fuzz/corpus/$target" \
      -max_total_time="$RUN_SECONDS" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$BUILD/crashes/$target-" -print_final_stats=1 \
      >"$BUILD/logs/$target.log" 2>&1; then
    echo "$target: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$BUILD/logs/$target.log" | tail -n 1)"
  else
    echo "FAIL: $target"
    tail -n 60 "$BUILD/logs/$target.log"
    return 1
  fi
}
export -f fuzz_one
export BUILD ROOT RUN_SECONDS SCRATCH

status=0
printf '%s\n' "${TARGETS[@]}" | xargs -P "${#TARGETS[@]}" -I{} bash -c 'fuzz_one "$1"' _ {} || status=1
if compgen -G "$BUILD/crashes/*" >/dev/null; then
  echo "Inputs that failed (replay one with build-fuzz/tests/fuzz/<target> <file>):"
  ls -1 "$BUILD/crashes"
  status=1
fi
exit "$status"
