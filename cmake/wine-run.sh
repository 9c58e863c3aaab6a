#!/bin/sh
# Runs a Windows executable under Wine for CTest, with a prefix private to the build tree.
#
#   wine-run.sh STATE --setup                 make the prefix (once) and start Xvfb
#   wine-run.sh STATE --teardown              stop that Xvfb
#   wine-run.sh STATE [--ppi=N] EXE [ARG...]  run EXE; its exit code is this script's
#
# STATE is a folder of the build tree: prefix/ is the WINEPREFIX, display names the
# running Xvfb; its screen has 120 pixels per inch. With --ppi=N for another density the
# run has a prefix of its own, prefix-Nppi/: Wine fixes a monitor's density for as long
# as its server runs, so a density is a Wine session of its own, not a setting changed
# between runs. A run outside the --setup/--teardown pair makes the prefix itself and
# runs without a display of its own (enough for console programs such as the unit tests).
# Daemons never keep the caller's stdout or stderr: CTest would wait on them. The
# wineserver lives as long as its clients: tests that run side by side share it, and
# none is ever killed from under another.
set -eu

state=$1
shift
ppi=120
prefix=$state/prefix
case "${1:-}" in
  --ppi=*)
    ppi=${1#--ppi=}
    [ "$ppi" = 120 ] || prefix=$state/prefix-${ppi}ppi
    shift
    ;;
esac
log=$state/daemons.log

export WINEPREFIX="$prefix"
# Wine reads Unix paths in the locale's character set; the tree's path is UTF-8 bytes,
# and under C or POSIX a letter past ASCII in it would make the exe unreadable.
case "$(locale charmap 2>/dev/null)" in
  UTF-8) ;;
  *) export LC_ALL=C.UTF-8 ;;
esac
export WINEDEBUG="${WINEDEBUG:--all}"
# No session bus: without one, libdbus would start a lasting one of its own on our display.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=/dev/null}"
# No Mono or Gecko (their installers would wait for a click), and no menu entries
# written into the user's home.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"

# The registry of the test prefix, with its screen's pixels per inch.
write_registry() {
  dword=$(printf %08x "$ppi")
  cat >"$1" <<EOF
REGEDIT4

[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:$dword

[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]
"LogPixels"=dword:$dword

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]
"Debugger"=""
"Auto"="1"
EOF
}

# Under the lock: a prefix is made by one process only, and a half-made one is redone.
ensure_prefix() {
  [ -e "$prefix.ready" ] && return 0
  rm -rf "$prefix"
  echo "wine-run: making the Wine prefix $prefix" >&2
  # The server must not hold the lock (fd 9) or our output either.
  wineserver 9>&- </dev/null >>"$log" 2>&1 || true
  wine wineboot --init </dev/null >>"$log" 2>&1
  # Without "MS Sans Serif" the form's font would fall back to another face.
  cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
  write_registry "$prefix.reg"
  wine regedit /S "$(winepath -w "$prefix.reg" 2>/dev/null)" </dev/null >>"$log" 2>&1
  wineserver -w
  touch "$prefix.ready"
}

xvfb_alive() {
  [ -s "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null
}

start_xvfb() {
  xvfb_alive && return 0
  rm -f "$state/display"
  # -displayfd picks a free display and writes its number once the server listens.
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$state/display.tmp" 9>&- </dev/null >>"$log" 2>&1 &
  echo $! >"$state/xvfb.pid"
  tries=0
  until [ -s "$state/display.tmp" ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || { echo "wine-run: Xvfb did not start" >&2; return 1; }
    sleep 0.05
  done
  mv "$state/display.tmp" "$state/display"
}

use_display() {
  if xvfb_alive && [ -s "$state/display" ]; then
    DISPLAY=":$(tr -d '\n' <"$state/display")"
    export DISPLAY
  fi
}

mkdir -p "$state"
case "${1:-}" in
  --setup)
    (
      flock 9
      start_xvfb
      use_display
      ensure_prefix
    ) 9>"$state/lock"
    ;;
  --teardown)
    if xvfb_alive; then kill "$(cat "$state/xvfb.pid")"; fi
    rm -f "$state/xvfb.pid" "$state/display"
    ;;
  *)
    ( flock 9; ensure_prefix ) 9>"$state/lock"
    use_display
    # Started apart so that it does not inherit our output; a running one stays.
    wineserver </dev/null >>"$log" 2>&1 || true
    # Wine's own background processes (services.exe and the like) take the stderr of
    # the process that starts them and outlive it: give them a file, and pass on what
    # it holds once the program is done.
    err="$state/stderr.$$"
    status=0
    wine "$@" 2>"$err" || status=$?
    cat "$err" >&2
    rm -f "$err"
    exit $status
    ;;
esac
