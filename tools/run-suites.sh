#!/usr/bin/env bash
# Runs each suite's make target to its end, whatever the others do, then names every
# failing suite with the tests that failed in it. Exits non-zero when any suite failed.
#
#   run-suites.sh MAKE SUITE...    runs "MAKE test-SUITE" for each, logs in build/suites/
set -uo pipefail
# Ctrl-C stops the whole run, not only the suite that is running.
trap 'exit 130' INT TERM

make=$1
shift
logs=build/suites
mkdir -p "$logs"
passed=()
failed=()
for suite in "$@"; do
  echo "=== suite $suite ==="
  if "$make" --no-print-directory "test-$suite" 2>&1 | tee "$logs/$suite.log"; then
    passed+=("$suite")
  else
    failed+=("$suite")
  fi
done

echo "=== summary ==="
for suite in "${failed[@]}"; do
  # CTest's own list: "The following tests FAILED:" and one tab-indented line per test.
  tests=$(sed -n '/^The following tests FAILED:$/,/^[^\t]/{/^\t/p}' "$logs/$suite.log")
  if [ -n "$tests" ]; then
    echo "suite $suite failed:"
    echo "$tests"
  else
    echo "suite $suite failed outside its tests (set-up or build): see $logs/$suite.log"
  fi
done
summary="suites: ${#passed[@]} passed, ${#failed[@]} failed"
if [ ${#failed[@]} -gt 0 ]; then
  names=$(printf ', %s' "${failed[@]}")
  echo "$summary (${names:2})"
  exit 1
fi
echo "$summary"
