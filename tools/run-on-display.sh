#!/usr/bin/env bash
# Starts a program on the user's display, or says in one line why it cannot.
#
#   run-on-display.sh PROGRAM [ARG...]   runs PROGRAM when there is a display
#   run-on-display.sh --check            only checks, so that make says it before building
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: callforms is a desktop program; run it inside a graphical session (DISPLAY is not set)." >&2
  exit 1
fi
[ "${1:-}" = --check ] && exit 0
exec "$@"
