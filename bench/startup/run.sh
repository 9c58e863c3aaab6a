#!/usr/bin/env bash
# run.sh GTK_BUILD [WINDOWS_BUILD] [RUNS]: the start-up and click-to-box benchmark on a
# private Xvfb at 120 ppi. GTK_BUILD is a `bench` build (the probe, callforms and the bare
# GTK window); WINDOWS_BUILD, when given, a `bench-windows` build (callforms.exe and the
# bare Win32 window), run under Wine in that build's prefix. All programs alternate.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != --on-display ]; then
  exec "$here/../../tests/e2e/gtk/run_under_xvfb.sh" 120 -- "$0" --on-display "$@"
fi
shift
gtk=$(cd "$1" && pwd)
win=
if [ $# -ge 2 ] && [ -d "$2" ]; then win=$(cd "$2" && pwd); shift; fi
runs=${2:-30}

# The button's centre from the top-level window's corner: Button1 is at 24,16 and
# 113 x 25 in the client area. GTK without a window manager: the client area is the
# window. Wine with Managed=N draws its own frame inside the X window: the client area
# starts 4 px right and 28 px down (frame and caption at 120 ppi, read off a screenshot).
args=(--runs="$runs"
      --program callforms 80 28 "$gtk/callforms"
      --program bare-gtk 80 28 "$gtk/bench/startup/bare_gtk_window")
export NO_AT_BRIDGE=1 GDK_BACKEND=x11

keeper=
if [ -n "$win" ]; then
  state=$win/wine
  # Makes the prefix once (120 ppi, unmanaged windows), as the tests do.
  "$here/../../cmake/wine-run.sh" "$state" --version >/dev/null
  export WINEPREFIX=$state/prefix WINEDEBUG=-all WINELOADER=/usr/lib/wine/wine64
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null
  export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
  # Wine's own start-up is not counted: one persistent server for the prefix (this
  # build's own), and an idle cmd.exe so that its services and desktop stay up between
  # runs. The exe is started by the loader itself, so the spawned process is the exe's.
  wineserver -k 2>/dev/null || true
  wineserver -w
  wineserver -p
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  exec 7<>"$fifo"  # cmd.exe's input: never written, never at its end
  rm "$fifo"
  "$WINELOADER" cmd.exe <&7 >/dev/null 2>&1 &
  keeper=$!
  sleep 2
  args+=(--program callforms.exe 84 56 "$WINELOADER" "$win/callforms.exe"
         --program bare-win32 84 56 "$WINELOADER" "$win/bench/startup/bare_win32_window.exe")
fi

status=0
"$gtk/bench/startup/startup_probe" "${args[@]}" || status=$?
if [ -n "$keeper" ]; then
  wineserver -k 2>/dev/null || true  # ends the idle cmd.exe too
  wait "$keeper" || true
  exec 7>&-
fi
exit $status
