"""atspi_check.py PROGRAM PRINT_EXPECTED: reads PROGRAM's window and boxes through the
accessibility bus, as a screen reader does, and works them through it. PRINT_EXPECTED
prints what the program must show.

Run inside a D-Bus session of its own (dbus-run-session) on a display of its own. The
buttons must be found by role and name, the box's number read from its text, and the
box dismissed through its OK button's action; the window is then closed as a window
manager's close box does and the program must end with 0.
"""

import ctypes
import json
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspi_common import (application, check, check_soon, descendants, failures,  # noqa: E402
                          fresh_push_buttons, wait_for)

def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def window(app, role, name=None):
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        if w is not None and w.get_role() == role and showing(w):
            if name is None or w.get_name() == name:
                return w
    return None


def box_text(box):
    labels = [n for n in descendants(box) if n.get_role() == Atspi.Role.LABEL and showing(n)]
    texts = [Atspi.Text.get_text(label, 0, -1) for label in labels]
    return "\n".join(t for t in texts if t)


def boxes(app):
    return [w for w in (app.get_child_at_index(i) for i in range(app.get_child_count()))
            if w is not None and w.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT)
            and showing(w)]


def close_x_window(title):
    """Sends WM_DELETE_WINDOW to the top-level window with this title."""
    xid = int(subprocess.check_output(["xdotool", "search", "--name", f"^{title}$"]).split()[0])
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("pad", ctypes.c_long * 12)]  # XEvent is 24 longs

    display = x11.XOpenDisplay(None)
    event = ClientMessage(type=33, window=xid, format=32,  # 33: ClientMessage
                          message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
    event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, xid, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def click(node):
    """A real click at the middle of what the reader shows, through the X server."""
    r = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    subprocess.check_call(["xdotool", "mousemove", str(r.x + r.width // 2),
                           str(r.y + r.height // 2), "click", "1"])


def main():
    # libatspi gives up on a call after 0.8 s once a program has been on the bus for
    # 15 s; a loaded machine can be slower than that.
    Atspi.set_timeout(20_000, 20_000)
    expected = json.loads(subprocess.check_output([sys.argv[2]]))
    title, caption = expected["title"], expected["form"]
    captions = [b["caption"] for b in expected["buttons"]]

    program = subprocess.Popen([sys.argv[1]])
    app = wait_for("the program on the accessibility bus", lambda: application(title))
    form = wait_for(f"the frame {caption}", lambda: window(app, Atspi.Role.FRAME, caption))

    # The window may be shown before all of it is on the bus.
    check_soon(lambda: [b.get_name() for b in fresh_push_buttons(form)],
               lambda names: names == captions, f"the buttons, expected {captions}")
    buttons = fresh_push_buttons(form)

    for button, shows in zip(buttons, (b["shows"] for b in expected["buttons"])):
        click(button)
        for number in shows:
            box = wait_for(f"a box reading {number}",
                           lambda n=number: next((b for b in boxes(app) if box_text(b) == n), None))
            print(f"box {box.get_name()!r} reads {box_text(box)!r}", flush=True)
            check_soon(box.get_name, lambda name: name == title, "the box's caption")
            check_soon(lambda: [b.get_name() for b in fresh_push_buttons(box)],
                       lambda names: names == ["OK"], "the box's buttons")
            ok = fresh_push_buttons(box, "OK")
            if not ok:
                print(f"FAIL: box {number} has no OK button to dismiss it", flush=True)
                return 1
            click(ok[0])
            wait_for(f"the box {number} to go",
                     lambda n=number: all(box_text(b) != n for b in boxes(app)))

    close_x_window(caption)
    status = program.wait(timeout=20)
    check(status == 0, f"exit code {status}")
    if failures:
        print(f"accessibility: {len(failures)} checks failed", flush=True)
        return 1
    print("accessibility: all checks passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
