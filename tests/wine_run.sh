#!/usr/bin/env bash
# The Windows tests' runner forgives a SIGSEGV only after GoogleTest said
# every test passed: tried with a stand-in wine that ends each way.
set -euo pipefail
SOURCE=${1:?usage: wine_run.sh <source folder>}
WORK=$(mktemp -d /tmp/quarvel-winerun.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$WORK/wine" <<'STANDIN'
#!/usr/bin/env bash
case "$1" in
  passed-then-crash) printf '[==========] 1 test ran.\n[  PASSED  ] 1 test.\n'; kill -SEGV $$ ;;
  failed-then-crash) printf '[  PASSED  ] 0 tests.\n[  FAILED  ] 1 test, listed below:\n'; kill -SEGV $$ ;;
  crash-in-a-test) printf '[ RUN      ] Suite.Case\n'; kill -SEGV $$ ;;
  failed) printf '[  FAILED  ] 1 test, listed below:\n'; exit 1 ;;
  passed) printf '[  PASSED  ] 1 test.\n' ;;
  passed-leaving-a-service) sleep 60 & printf '[  PASSED  ] 1 test.\n' ;;
esac
STANDIN
chmod +x "$WORK/wine"

# case -> exit code the runner must give
while read -r case want; do
  got=0
  # Through a pipe, as CTest reads it: a service left running must not hold it.
  PATH="$WORK:$PATH" timeout 20 bash "$SOURCE/cmake/wine-run.sh" "$case" 2>&1 | cat >"$WORK/out" || got=${PIPESTATUS[0]}
  [[ $got -eq $want ]] || fail "$case: exit $got, expected $want"
  grep -q '^\[' "$WORK/out" || fail "$case: the program's output was not passed on"
done <<'CASES'
passed 0
passed-then-crash 0
failed-then-crash 139
crash-in-a-test 139
failed 1
passed-leaving-a-service 0
CASES
echo "wine_run: 6 passed, 0 failed"
