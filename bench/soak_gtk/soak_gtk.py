#!/usr/bin/env python3
"""soak_gtk.py PROGRAM [CLICKS]: the real GTK program clicked CLICKS times (default 1000),
the three buttons in turn, every box dismissed with Return as a user does it.

Runs on the display in DISPLAY (soak_gtk.sh gives it one of its own). A click is the
focused button pressed with the space bar: Tab walks the buttons in their tab order.
Each click must bring exactly its sequence's number of boxes (9, 3, 2), which also tells
that the right button was pressed. Peak memory (VmHWM) is
read after the first click and at the end; the end must be within 1 % of the first.
"""

import subprocess
import sys
import time

BOXES = [9, 3, 2]  # per button, in tab order
TOLERANCE = 0.01
QUIET = 0.1  # seconds


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def visible(title):
    return set(xdotool("search", "--onlyvisible", "--name", f"^{title}$"))


def wait_for(what, probe, program, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        if program.poll() is not None:
            sys.exit(f"soak_gtk: the program ended (exit code {program.returncode}) "
                     f"while waiting for {what}")
        time.sleep(0.005)
    sys.exit(f"soak_gtk: timed out waiting for {what}")


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def main():
    program_path = sys.argv[1]
    clicks = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    program = subprocess.Popen([program_path])
    try:
        form = wait_for("the window Form1", lambda: visible("Form1"), program).pop()
        focused = 0  # the first button in tab order has the focus when the window shows
        first = None
        started = time.monotonic()
        for click in range(clicks):
            button = click % len(BOXES)
            xdotool("windowfocus", "--sync", form)
            for _ in range((button - focused) % len(BOXES)):
                xdotool("key", "Tab")
            focused = button
            xdotool("key", "space")
            for k in range(BOXES[button]):
                box = wait_for(f"box {k + 1} of click {click + 1}",
                               lambda: visible("callforms"), program).pop()
                xdotool("windowfocus", "--sync", box, "key", "Return")
                wait_for(f"box {k + 1} of click {click + 1} to go",
                         lambda: box not in visible("callforms"), program)
            # The next box of a sequence shows within a few milliseconds of the last one
            # going; none may follow the sequence's last.
            time.sleep(QUIET)
            if visible("callforms"):
                sys.exit(f"soak_gtk: click {click + 1} brought more than {BOXES[button]} boxes")
            if click == 0:
                first = peak_kib(program.pid)
        end = peak_kib(program.pid)
        seconds = time.monotonic() - started
        growth = (end - first) / first
        print(f"soak_gtk: {clicks} clicks, {sum(BOXES[c % 3] for c in range(clicks))} boxes "
              f"in {seconds:.0f} s; peak memory {first} KiB after the first click, "
              f"{end} KiB at the end ({growth:+.2%}; goal within {TOLERANCE:.0%})")
        return 0 if abs(growth) <= TOLERANCE else 1
    finally:
        program.terminate()
        program.wait()


if __name__ == "__main__":
    sys.exit(main())
