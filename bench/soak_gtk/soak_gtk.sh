#!/usr/bin/env bash
# soak_gtk.sh PROGRAM [CLICKS]: runs soak_gtk.py on PROGRAM (the GTK callforms) on an
# Xvfb display of its own, at 96 pixels per inch, without accessibility or a window
# manager, so that nothing but the program and GTK holds memory for it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 -dpi 96 \
  3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/display" ] || { echo "soak_gtk: Xvfb did not start" >&2; exit 1; }

DISPLAY=":$(head -n1 "$work/display")" GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1 \
  python3 "$here/soak_gtk.py" "$@"
