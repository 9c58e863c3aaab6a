"""Runs Orca (its arguments as Orca's) though another Orca of this user runs elsewhere.

Orca refuses to start while any process of its user is named "orca": the desktop's own
screen reader, or another suite's. This one has a display, a bus and a home of its own
and speaks to nobody, so it skips that check, and keeps the interpreter's name so that
no other Orca sees it either. A release of Orca without the functions replaced here
would run its own check behind new names, so that is refused by name.
"""
import runpy
import shutil
import sys

kReplaced = {"otherOrcas": lambda: [], "setProcessName": lambda name: False}

orca_path = shutil.which("orca") or "/usr/bin/orca"
orca = runpy.run_path(orca_path, run_name="orca_alone")
main = orca["main"]
missing = [name for name in kReplaced if not callable(main.__globals__.get(name))]
if missing:
    sys.exit(f"orca_alone.py: {orca_path} has no {', '.join(missing)} to replace; this Orca checks "
             "for other Orcas some other way")
main.__globals__.update(kReplaced)
sys.exit(main())
