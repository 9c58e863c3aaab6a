#!/usr/bin/env bash
# expect_answer.sh STATUS PATTERN -- PROGRAM ARGS...: PROGRAM must exit with STATUS. For
# 0 its output matches PATTERN (grep -E) and nothing goes to stderr; otherwise stderr is
# one line that matches PATTERN and nothing goes to stdout.
set -uo pipefail
want=$1 pattern=$2
shift 3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$@" >"$dir/out" 2>"$dir/err"
status=$?
fail() {
  echo "$*" >&2
  echo "--- stdout:" && cat "$dir/out"
  echo "--- stderr:" && cat "$dir/err"
  exit 1
}
[ "$status" -eq "$want" ] || fail "exit status $status, not $want"
if [ "$want" -eq 0 ]; then
  [ -s "$dir/err" ] && fail "something went to stderr"
  grep -Eq -- "$pattern" "$dir/out" || fail "the output does not match $pattern"
else
  [ -s "$dir/out" ] && fail "something went to stdout"
  [ "$(wc -l <"$dir/err")" -eq 1 ] || fail "stderr is not one line"
  grep -Eq -- "$pattern" "$dir/err" || fail "the message does not match $pattern"
fi
echo "exit $status as expected"
