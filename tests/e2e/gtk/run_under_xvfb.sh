#!/usr/bin/env bash
# run_under_xvfb.sh PPI [--window-manager] [--screen WxH] [--expect REGEX] -- COMMAND...
# Runs COMMAND on an X server of its own at PPI pixels per inch (Xft.dpi, which GTK
# reads), so that suites can run side by side; with --window-manager, under openbox;
# the screen is 1280x1024 unless --screen gives its size. With --expect, COMMAND must
# also print a line matching REGEX: a program that ends early with 0 does not pass.
set -euo pipefail

arguments=("$@")
ppi=$1
shift
wm=
screen=1280x1024
expect=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  case $1 in
    --window-manager) wm=yes; shift ;;
    --screen) screen=$2; shift 2 ;;
    --expect) expect=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
[ "${1:-}" = -- ] && shift

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset keeps the Xft.dpi resource when a client disconnects; -displayfd picks a
# free display number.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${screen}x24" -dpi "$ppi" \
  3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
# Deadlines, not counts of tries: a loaded machine may take long to start them.
deadline=$((SECONDS + 60))
until [ -s "$work/display" ]; do
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  [ "$SECONDS" -lt "$deadline" ] || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
echo "Xft.dpi: $ppi" | xrdb -merge

if [ -n "$wm" ]; then
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  deadline=$((SECONDS + 60))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm_pid" 2>/dev/null || { cat "$work/wm.log" >&2; exit 1; }
    [ "$SECONDS" -lt "$deadline" ] || { echo "openbox did not start" >&2; exit 1; }
    sleep 0.05
  done
fi

if [ -n "${E2E_SHOTS:-}" ]; then rm -rf "$E2E_SHOTS" && mkdir -p "$E2E_SHOTS"; fi

status=0
"$@" >"$work/out" 2>&1 || status=$?
cat "$work/out"
# On Debian 13, under openbox, the window was now and then never drawn at all (in about
# one full run of every suite in two at 15 jobs; never in 30 runs of these cases alone,
# nor on 2 cores, nor on Debian 12). Nothing of the program's differs there, so such a
# run is tried once more, on a new X server and window manager, and says so in the
# summary of `make test`.
if [ "$status" -ne 0 ] && [ -n "$wm" ] && [ -z "${E2E_TRIED_AGAIN:-}" ] &&
   grep -q '^FAIL: timed out waiting for the window ' "$work/out"; then
  echo "$(basename "${E2E_SHOTS:-window-manager}"): the window under openbox never drawn" \
    >>"${CALLFORMS_RETRIES:-/dev/null}"
  echo "# the window was never drawn: tried once more" >&2
  cleanup
  trap - EXIT
  E2E_TRIED_AGAIN=1 exec "$0" "${arguments[@]}"
fi
if [ "$status" -ne 0 ]; then
  echo "exit code $status" >&2
  exit "$status"
fi
if [ -n "$expect" ] && ! grep -Eq "$expect" "$work/out"; then
  echo "the run ended without the line /$expect/" >&2
  exit 1
fi
