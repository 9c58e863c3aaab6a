#!/usr/bin/env bash
# expect_no_display.sh PROGRAM: started with no display, PROGRAM must fail with one line
# that says so.
set -uo pipefail
out=$("$1" 2>&1)
status=$?
echo "$out"
[ "$status" -ne 0 ] || { echo "exit code 0 without a display" >&2; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "more than one line" >&2; exit 1; }
printf '%s\n' "$out" | grep -q "display" || { echo "the line does not name the display" >&2; exit 1; }
