#!/usr/bin/env bash
# Runs each suite's make target to its end, whatever the others do, then names every
# failing suite with the tests that failed in it, and every case that tried something
# again to pass: such a case writes "case: why" to the file CALLFORMS_RETRIES names (ctest
# shows a passing case's own output to nobody). Exits non-zero when any suite failed.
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
retried=()
for suite in "$@"; do
  echo "=== suite $suite ==="
  export CALLFORMS_RETRIES=$PWD/$logs/$suite.retries
  : >"$CALLFORMS_RETRIES"
  if "$make" --no-print-directory "test-$suite" 2>&1 | tee "$logs/$suite.log"; then
    passed+=("$suite")
  else
    failed+=("$suite")
  fi
  while IFS= read -r line; do retried+=("$suite/$line"); done <"$CALLFORMS_RETRIES"
done

echo "=== summary ==="
for line in "${retried[@]}"; do
  echo "retried: $line"
done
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
  summary="$summary (${names:2})"
fi
if [ ${#retried[@]} -gt 0 ]; then
  cases=$(printf '%s\n' "${retried[@]}" | sed 's/: .*//' | sort -u | paste -sd, - | sed 's/,/, /g')
  summary="$summary; tried again: $cases"
fi
echo "$summary"
[ ${#failed[@]} -eq 0 ]
