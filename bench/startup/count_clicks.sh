#!/usr/bin/env bash
# count_clicks.sh PROGRAM [CLICKS]: instructions that each click of the first button
# costs before its first box is mapped, counted by callgrind on a private Xvfb at 120 ppi.
# Only the box's making and showing (gtk_message_dialog_new, gtk_widget_show) is counted,
# which is the work between the click and the box's MapNotify; the same for every click
# means nothing was left over for the first one or moved to a later one. Every box is
# dismissed with Return before the next click.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != --on-display ]; then
  exec "$here/../../tests/e2e/gtk/run_under_xvfb.sh" 120 -- "$0" --on-display "$@"
fi
program=$(realpath "$2")
clicks=${3:-10}
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

windows() { xdotool search --onlyvisible --class . 2>/dev/null | wc -l; }
wait_windows() {  # wait_windows OP COUNT: until the number of windows is -ge/-le COUNT
  for _ in $(seq 600); do [ "$(windows)" "$1" "$2" ] && return 0; sleep 0.05; done
  echo "count_clicks: no change to $2 windows" >&2
  return 1
}

valgrind --tool=callgrind --collect-atstart=no --toggle-collect=gtk_message_dialog_new \
  --toggle-collect=gtk_widget_show --callgrind-out-file="$out/cg" "$program" \
  2>"$out/valgrind.log" &
pid=$!
wait_windows -ge 1
sleep 3  # start-up and the idle time after it, as a user would leave it
callgrind_control -z "$pid" >/dev/null 2>&1
for k in $(seq "$clicks"); do
  # Into the button afresh (the box's grab took the pointer away from it), at its
  # centre: the form is at 192,125 and has no frame.
  xdotool mousemove 100 100
  sleep 0.2
  xdotool mousemove 272 153
  sleep 0.2
  xdotool click 1
  wait_windows -ge 2
  sleep 0.5
  callgrind_control -d "click$k" "$pid" >/dev/null 2>&1
  while [ "$(windows)" -ge 2 ]; do
    xdotool key Return
    sleep 0.5
  done
  callgrind_control -z "$pid" >/dev/null 2>&1
done
kill "$pid"
wait "$pid" 2>/dev/null || true
for k in $(seq "$clicks"); do
  file=$(grep -l "^desc: Trigger: dump click$k\$" "$out"/cg.* | head -n1)
  printf 'click %2d: %s instructions\n' "$k" "$(sed -n 's/^summary: //p' "$file")"
done
