#!/usr/bin/env bash
# The whole Linux suite (core, widget and end-to-end tests, through CTest)
# built with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
# One Debug build (at -O1): Qt's inline assertions run there too, and a
# Release build would find nothing more, as no code of ours depends on NDEBUG.
# Any sanitizer report fails the run, also one from a program whose exit code
# no test looks at.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD="$ROOT/build-asan"
started=$(date +%s)
report_time() { echo "Sanitizer run took $(( $(date +%s) - started )) s"; }
trap report_time EXIT

scripts/setup.sh
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DQUARVEL_SANITIZE=ON >/dev/null

# Each process writes its AddressSanitizer and leak reports to a file of its
# own here, so that none is lost in output a test swallows or in a program
# whose exit code nobody checks. Tests drop privileges in child processes:
# those must be able to write here too. UndefinedBehaviorSanitizer (g++'s
# takes no log file) stops the program at its first report, on stderr.
REPORTS="$BUILD/sanitizer-reports"
rm -rf "$REPORTS"
mkdir -p "$REPORTS"
chmod 1777 "$REPORTS"
export ASAN_OPTIONS="log_path=$REPORTS/asan:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1"

# The build runs the manual's generator, so it is checked too.
status=0
if cmake --build "$BUILD" --parallel "$(nproc)"; then
  (cd "$BUILD" && ctest --output-on-failure --timeout 300 -j "$(nproc)") || status=$?
else
  status=1
fi

reports=("$REPORTS"/*)
if [[ -e "${reports[0]}" ]]; then
  for r in "${reports[@]}"; do echo "==== $r"; cat "$r"; done
  echo "FAIL: ${#reports[@]} sanitizer report(s), above"
  status=1
fi
exit "$status"
