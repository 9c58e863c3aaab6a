#!/usr/bin/env bash
# Measures every call form and prints one table: ns/call (median of the repetitions),
# instructions/call (callgrind), the callable's size and allocations per call; draws
# docs/call-forms.svg. Then runs the soak of the GTK program when it was built.
# Usage: bench/report.sh BUILD_DIR      (a build of the bench preset)
# REPETITIONS (default 10) and MIN_TIME (seconds per repetition, default 0.2) tune the
# timing; SOAK_CLICKS (default 1000) the soak; CHART writes the chart elsewhere.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench/report.sh BUILD_DIR}" && pwd)
bin=$build/bench/call_forms
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bin/call_forms_count" table >"$work/table.tsv"
valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
  "$bin/call_forms_count" instructions >"$work/steps.tsv" 2>"$work/callgrind.log" ||
  { cat "$work/callgrind.log" >&2; exit 1; }
"$bin/call_forms_bench" --benchmark_repetitions="${REPETITIONS:-10}" \
  --benchmark_min_time="${MIN_TIME:-0.2}" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=json \
  >"$work/times.json" 2>"$work/bench.log"

status=0
python3 "$here/call_forms_report.py" "$work" "${CHART:-$(dirname "$here")/docs/call-forms.svg}" ||
  status=1

# The soak of the real GTK program, when this build has one (GTK_PROGRAM names another).
program=${GTK_PROGRAM:-$build/callforms}
echo
if [ ! -x "$program" ]; then
  echo "soak_gtk: skipped, no GTK program at $program"
elif ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "soak_gtk: skipped, it needs Xvfb and xdotool (Debian: xvfb, xdotool)"
else
  "$here/soak_gtk/soak_gtk.sh" "$program" "${SOAK_CLICKS:-1000}" || status=1
fi
exit $status
