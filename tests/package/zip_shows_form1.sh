#!/usr/bin/env bash
# zip_shows_form1.sh ZIP STATE WINE_RUN: callforms.exe, unpacked from the zip, opens
# Form1 under Wine, on the Xvfb and in the prefix that WINE_RUN keeps in STATE.
set -euo pipefail

zip=$1 state=$2 wine_run=$3
[ -f "$zip" ] || { echo "no zip $zip: run make package first" >&2; exit 1; }
dir=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  WINEPREFIX=$state/prefix wineserver -k 2>/dev/null || true
  "$wine_run" "$state" --teardown
  rm -rf "$dir"
}
trap cleanup EXIT
unzip -q "$zip" -d "$dir"

"$wine_run" "$state" --setup
DISPLAY=":$(tr -d '\n' <"$state/display")"
export DISPLAY
"$wine_run" "$state" "$dir/callforms.exe" &
pid=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' >/dev/null || {
  echo "FAIL: no Form1 window"
  exit 1
}
echo "package: the zipped exe shows Form1 under Wine"
