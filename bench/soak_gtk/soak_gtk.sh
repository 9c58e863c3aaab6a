#!/usr/bin/env bash
# soak_gtk.sh PROGRAM [CLICKS]: runs soak_gtk.py on PROGRAM (the GTK callforms) on an
# Xvfb display of its own, at 96 pixels per inch, without accessibility or a window
# manager, so that nothing but the program and GTK holds memory for it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../tests/e2e/gtk/run_under_xvfb.sh" 96 -- \
  env GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1 python3 "$here/soak_gtk.py" "$@"
