#!/usr/bin/env bash
# run_under_compositor.sh sway|weston [--expect REGEX] -- COMMAND...
# Runs COMMAND against a headless Wayland compositor of its own, with WAYLAND_DISPLAY
# the socket's full path, no DISPLAY, and an XDG_RUNTIME_DIR of COMMAND's own; for sway
# also SWAYSOCK, its IPC socket. sway refuses to run as root: then it runs as nobody in
# a runtime folder that nobody owns, and COMMAND, still root, reaches its sockets there
# (D-Bus and GTK want a runtime folder that their own user owns). With --expect,
# COMMAND must also print a line matching REGEX.
set -euo pipefail

compositor=$1
shift
expect=
if [ "${1:-}" = --expect ]; then
  expect=$2
  shift 2
fi
[ "${1:-}" = -- ] && shift
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
chmod 0711 "$work"
runtime=$work/compositor
clients=$work/clients
mkdir -m 0700 "$runtime" "$clients"
compositor_pid=
cleanup() {
  [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null && wait "$compositor_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET SWAYSOCK
socket=wayland-callforms
case $compositor in
  sway)
    as_nobody=()
    if [ "$(id -u)" -eq 0 ]; then
      chown 65534:65534 "$runtime"
      as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    cp "$here/sway.config" "$runtime/sway.config"
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
      XDG_RUNTIME_DIR=$runtime HOME=$runtime WAYLAND_DISPLAY='' \
      "${as_nobody[@]}" sway --config "$runtime/sway.config" >"$work/compositor.log" 2>&1 &
    compositor_pid=$!
    ;;
  weston)
    XDG_RUNTIME_DIR=$runtime weston --config="$here/weston.ini" --socket=$socket \
      --backend=headless-backend.so --use-pixman --idle-time=0 --debug \
      --width=1280 --height=1024 >"$work/compositor.log" 2>&1 &
    compositor_pid=$!
    ;;
  *)
    echo "unknown compositor $compositor" >&2
    exit 2
    ;;
esac

# sway names its socket itself (wayland-N) and its IPC socket after its uid and pid.
ready() {
  if [ "$compositor" = sway ]; then
    local sockets=("$runtime"/wayland-?) ipc=("$runtime"/sway-ipc.*.sock)
    [ -S "${sockets[0]}" ] && [ -S "${ipc[0]}" ] || return 1
    socket=${sockets[0]##*/}
    SWAYSOCK=${ipc[0]}
  else
    [ -S "$runtime/$socket" ] && grep -q "launching.*weston-desktop-shell" "$work/compositor.log"
  fi
}
# A deadline, not a count of tries: a loaded machine may take long to start it.
deadline=$((SECONDS + 60))
until ready; do
  kill -0 "$compositor_pid" 2>/dev/null || { cat "$work/compositor.log" >&2; exit 1; }
  if [ "$SECONDS" -ge "$deadline" ]; then
    cat "$work/compositor.log" >&2
    echo "$compositor did not start" >&2
    exit 1
  fi
  sleep 0.05
done

export XDG_RUNTIME_DIR=$clients WAYLAND_DISPLAY=$runtime/$socket GDK_BACKEND=wayland
[ "$compositor" = sway ] && export SWAYSOCK

if [ -n "${E2E_SHOTS:-}" ]; then rm -rf "$E2E_SHOTS" && mkdir -p "$E2E_SHOTS"; fi

# Ends before ctest's own time-out, so that a run that hangs still leaves its log.
status=0
timeout --kill-after=5 100 "$@" >"$work/out" 2>&1 || status=$?
cat "$work/out"
failed() {
  echo "--- $compositor's log" >&2
  tail -n 60 "$work/compositor.log" >&2
  echo "$1" >&2
  exit 1
}
[ "$status" -eq 124 ] && failed "timed out"
[ "$status" -ne 0 ] && failed "exit code $status"
if [ -n "$expect" ] && ! grep -Eq "$expect" "$work/out"; then
  failed "the run ended without the line /$expect/"
fi
