"""Runs Orca (its arguments as Orca's) though another Orca of this user runs elsewhere.

Orca refuses to start while any process of its user is named "orca": the desktop's own
screen reader, or another suite's. This one has a display, a bus and a home of its own
and speaks to nobody, so it skips that check, and keeps the interpreter's name so that
no other Orca sees it either.
"""
import runpy
import shutil
import sys

orca = runpy.run_path(shutil.which("orca") or "/usr/bin/orca", run_name="orca_alone")
main = orca["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: False
sys.exit(main())
