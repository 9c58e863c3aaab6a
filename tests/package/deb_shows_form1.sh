#!/usr/bin/env bash
# deb_shows_form1.sh DEB: the packaged program, unpacked into a temporary root, opens
# Form1, and its window's class is the one the desktop entry names, so the desktop
# files the running window under the entry. Run on a display of its own.
set -euo pipefail

deb=$1
[ -f "$deb" ] || { echo "no package $deb: run make package first" >&2; exit 1; }
root=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$root"
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$root"

"$root/usr/bin/callforms" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --limit 1 --name '^Form1$') || {
  echo "FAIL: no Form1 window"
  exit 1
}
# WM_CLASS(STRING) = "instance", "Class"
instance=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/callforms.desktop")
if [ "$instance" != "$wanted" ]; then
  echo "FAIL: the window's class is \"$instance\", the desktop entry names \"$wanted\""
  exit 1
fi
echo "package: the packaged program shows Form1"
