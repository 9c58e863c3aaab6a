#!/usr/bin/env bash
# run.sh BUILD_DIR [RUNS]: the start-up benchmark on a private Xvfb at 120 ppi, with no
# accessibility bus: the program, then a bare GTK 3 window, measured in the same run.
set -euo pipefail
build=$1
runs=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
exec "$here/../../tests/e2e/gtk/run_under_xvfb.sh" 120 -- \
  "$build/bench/startup/startup_probe" "$runs" "$build/callforms" "$build/bench/startup/bare_gtk_window"
