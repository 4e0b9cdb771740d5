#!/usr/bin/env bash
# Runs a Windows test program under Wine for CTest.
#
# Wine 8 now and then dies of SIGSEGV on its own side while it ends a process
# in which a thread waits for the main thread (GoogleTest starts one), after
# the program has finished. Reproduced with a 20-line program that only starts
# such a thread; our own faults under Wine end with "Unhandled page fault" and
# exit code 5 instead. So a SIGSEGV counts as the program's end only when
# GoogleTest's closing lines say every test passed; any other crash stands.
#
# A Windows process can start Wine's background services (rpcss.exe, say),
# which inherit its output and outlive it. The output therefore goes to files
# and is passed on once the program has ended: through a pipe, CTest would
# wait for those services to end too.
set -u
log=$(mktemp) || exit 1
err=$(mktemp) || exit 1
trap 'rm -f "$log" "$err"' EXIT
wine "$@" >"$log" 2>"$err"
status=$?
cat "$log"
cat "$err" >&2
if [[ $status -eq 139 ]] && grep -q '^\[  PASSED  \] ' "$log" && ! grep -q '^\[  FAILED  \] ' "$log"; then
  echo "wine-run: Wine crashed while ending the process after every test passed (a known Wine fault)" >&2
  exit 0
fi
exit "$status"
