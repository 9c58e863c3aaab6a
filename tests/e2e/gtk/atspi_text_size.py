"""atspi_text_size.py SESSION PRINT_EXPECTED PROGRAM: the desktop's text size changes
while the program runs, as "Large text" in the accessibility settings changes it. The
form must then be what a fresh start at the new size gives: every button's extents on
the accessibility bus and the window's pixels (so its font too). Tab must still go
round in the tab order, a sequence must still run, and its boxes must read as a fresh
start's do.

SESSION is where it runs: x11 (Xvfb, no window manager; an XSETTINGS manager, xsettingsd,
gives Xft/DPI and rereads its file on SIGHUP) or sway (headless; GSettings' keyfile
backend, in a folder of the run's own, gives text-scaling-factor). Run inside a D-Bus
session of its own (dbus-run-session).
"""

import ctypes
import itertools
import json
import os
import signal
import subprocess
import sys
import tempfile

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspi_common import (application, box_labels, box_text, boxes, check,  # noqa: E402
                          failures, frame, fresh_push_buttons, has_state_now, push_buttons,
                          settled, wait_for)

TITLE = FORM = None
BUTTONS = []  # (caption, the numbers its boxes show)


class X11:
    """Xft/DPI from xsettingsd, in 1024ths of a pixel per inch."""

    normal, large = 96 * 1024, 120 * 1024

    def __init__(self, folder):
        self.config = os.path.join(folder, "xsettingsd.conf")
        self.manager = None

    def start_at(self, size):
        # A manager of its own for each start, so that the program reads this size.
        self.end()
        self.write(size)
        self.manager = subprocess.Popen(["xsettingsd", "-c", self.config],
                                        stderr=subprocess.DEVNULL)
        wait_for("the XSETTINGS manager", self.managed)

    def change_to(self, size):
        self.write(size)
        self.manager.send_signal(signal.SIGHUP)

    def write(self, size):
        with open(self.config, "w") as f:
            f.write(f"Xft/DPI {size}\n")

    def managed(self):
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XGetSelectionOwner.restype = ctypes.c_ulong
        x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(None)
        owner = x11.XGetSelectionOwner(display, x11.XInternAtom(display, b"_XSETTINGS_S0", 0))
        x11.XCloseDisplay(display)
        # The settings are on the owner's window once it has them.
        return owner != 0 and "_XSETTINGS_SETTINGS(" in subprocess.run(
            ["xprop", "-id", str(owner), "_XSETTINGS_SETTINGS"], capture_output=True,
            text=True).stdout

    def window_id(self):
        out = subprocess.check_output(["xdotool", "search", "--name", f"^{FORM}$"])
        return out.split()[0].decode()

    def focus(self):
        subprocess.check_call(["xdotool", "windowfocus", "--sync", self.window_id()])

    def press(self, key):
        subprocess.check_call(["xdotool", "key", key])

    def shoot(self, path):
        subprocess.check_call(["import", "-window", self.window_id(), path])

    def close(self):
        from atspi_check import close_x_window
        close_x_window(FORM)

    def end(self):
        if self.manager:
            self.manager.terminate()
            self.manager.wait()
            self.manager = None


class Sway:
    """text-scaling-factor of org.gnome.desktop.interface, which GTK reads on Wayland."""

    normal, large = 1.0, 1.25

    def __init__(self, folder):
        os.environ.update(GSETTINGS_BACKEND="keyfile", XDG_CONFIG_HOME=folder)
        # The seat has a keyboard only while a virtual one exists; see atspi_actions.py.
        self.keyboard = subprocess.Popen(["wtype", "-s", "1000000", "-k", "F24"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start_at(self, size):
        self.change_to(size)

    def change_to(self, size):
        subprocess.check_call(["gsettings", "set", "org.gnome.desktop.interface",
                               "text-scaling-factor", str(size)])

    def focus(self):
        pass  # sway gives a new window the keyboard

    def press(self, key):
        # GTK 3 misses the highest key of wtype's keymap, so a spare one goes last.
        subprocess.check_call(["wtype", "-k", key, "-k", "F24"])

    def shoot(self, path):
        def nodes(node):
            yield node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                yield from nodes(child)
        def window():
            tree = json.loads(subprocess.check_output(["swaymsg", "-t", "get_tree"]))
            return next((n for n in nodes(tree) if n.get("app_id") == TITLE
                         and n.get("name") == FORM), None)
        r = wait_for("sway's view of the window", window)["rect"]
        subprocess.check_call(["grim", "-g", f"{r['x']},{r['y']} {r['width']}x{r['height']}",
                               path])

    def close(self):
        subprocess.check_call(["swaymsg", f'[app_id="{TITLE}"] kill'], stdout=subprocess.DEVNULL)

    def end(self):
        self.keyboard.kill()
        self.keyboard.wait()


def extents(node):
    r = Atspi.Component.get_extents(node, Atspi.CoordType.WINDOW)
    return r.x, r.y, r.width, r.height


def layout(form):
    return [(b.get_name(), extents(b)) for b in fresh_push_buttons(form)]


def same_pixels(a, b):
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"],
                            capture_output=True, text=True)
    return result.returncode == 0, result.stderr.strip()


def drawn_shot(session, path, like=None):
    """Shoots the window into path once it has drawn itself: once the shot shows what
    `like` shows, or without `like` once two shots in a row agree. Returns whether it
    did in time, and how many pixels differ."""
    shots = (f"{path}.{i}.png" for i in itertools.count())
    last = next(shots)
    session.shoot(last)

    def again():
        nonlocal last
        shot = next(shots)
        session.shoot(shot)
        same = same_pixels(shot, like or last)
        last = shot
        return same

    result = settled(again, lambda same: same[0])
    os.replace(last, path)
    return result


def start(program):
    process = subprocess.Popen([program])
    app = wait_for("the program on the accessibility bus", lambda: application(TITLE))
    form = wait_for(f"the frame {FORM}", lambda: frame(app, FORM))
    wait_for("its buttons", lambda: len(fresh_push_buttons(form)) == len(BUTTONS))
    return process, app, form


def stop(session, process, app):
    session.close()
    status = process.wait(timeout=20)
    check(status == 0, f"exit code {status}")
    wait_for("the program to leave the bus", lambda: application(TITLE) is None)


def click(node):
    what = node.get_name()  # before the click, which may take the node away
    check(Atspi.Action.do_action(node, 0), f"the click on {what} was refused")


def run_sequence(app, form, button=0, under_first_box=None):
    """Runs a button's sequence, calling under_first_box while its first box is up;
    returns the size of each box's text."""
    caption, numbers = BUTTONS[button]
    click(push_buttons(form, caption)[0])
    sizes = []
    for number in numbers:
        box = wait_for(f"a box reading {number}",
                       lambda n=number: next((b for b in boxes(app) if box_text(b) == n), None))
        label = next(n for n in box_labels(box) if Atspi.Text.get_text(n, 0, -1) == number)
        sizes.append(extents(label)[2:])
        if under_first_box and len(sizes) == 1:
            under_first_box()
        click(push_buttons(box, "OK")[0])
        wait_for(f"the box {number} to go",
                 lambda n=number: all(box_text(b) != n for b in boxes(app)))
    return sizes


def focus_order(session, form):
    """The buttons that have the focus as Tab goes once round them."""
    session.focus()
    buttons = fresh_push_buttons(form)

    def focused():
        return next((b.get_name() for b in buttons
                     if has_state_now(b, Atspi.StateType.FOCUSED)), None)

    order = [wait_for("the focus on a button", focused)]
    for _ in BUTTONS:
        before = order[-1]
        session.press("Tab")
        order.append(settled(focused, lambda now, before=before: now not in (None, before)))
    return order


def main():
    global TITLE, FORM, BUTTONS
    name, print_expected, program = sys.argv[1:4]
    expected = json.loads(subprocess.check_output([print_expected]))
    TITLE, FORM = expected["title"], expected["form"]
    BUTTONS = [(b["caption"], b["shows"]) for b in expected["buttons"]]
    captions = [caption for caption, _ in BUTTONS]
    Atspi.set_timeout(20_000, 20_000)

    with tempfile.TemporaryDirectory() as folder:
        session = {"x11": X11, "sway": Sway}[name](folder)
        try:
            # What a fresh start at the large size shows.
            session.start_at(session.large)
            process, app, form = start(program)
            # Read once the window has drawn itself, and so has been laid out.
            fresh_shot = os.path.join(folder, "fresh.png")
            drawn_shot(session, fresh_shot)
            fresh = layout(form)
            fresh_boxes = run_sequence(app, form)
            stop(session, process, app)
            print(f"fresh start at {session.large}: {fresh}", flush=True)

            session.start_at(session.normal)
            process, app, form = start(program)
            drawn_shot(session, os.path.join(folder, "before.png"))
            before = layout(form)
            print(f"start at {session.normal}: {before}", flush=True)
            check(before != fresh, "the two sizes give the same layout")

            session.change_to(session.large)
            after = settled(lambda: layout(form), lambda now: now == fresh)
            print(f"changed to {session.large}: {after}", flush=True)
            check(after == fresh, "the layout after the change is not a fresh start's")
            shot = os.path.join(folder, "changed.png")
            same, differing = drawn_shot(session, shot, like=fresh_shot)
            check(same, f"the window after the change differs from a fresh start's in "
                        f"{differing} pixels")
            if os.environ.get("E2E_SHOTS"):
                subprocess.check_call(["cp", shot, os.path.join(os.environ["E2E_SHOTS"],
                                                                "large-text.png")])
            order = focus_order(session, form)
            check(order == captions + captions[:1], f"Tab goes round {order}")
            box_sizes = run_sequence(app, form)
            check(box_sizes == fresh_boxes,
                  f"box texts measure {box_sizes}, at a fresh start {fresh_boxes}")

            # Back to the normal size while a box is up: the form follows at once, and
            # the boxes after it and the next click follow too.
            def change_under_box():
                session.change_to(session.normal)
                now = settled(lambda: layout(form), lambda now: now == before)
                check(now == before, f"the layout after a change under a box is {now}")

            changed_under = run_sequence(app, form, under_first_box=change_under_box)
            normal_boxes = run_sequence(app, form)
            check(normal_boxes != fresh_boxes, "the two sizes give the same boxes")
            check(changed_under == fresh_boxes[:1] + normal_boxes[1:],
                  f"box texts measure {changed_under} with a change under the first; "
                  f"{normal_boxes} after it")
            stop(session, process, app)
        finally:
            session.end()

    if failures:
        print(f"text size on {name}: {len(failures)} checks failed", flush=True)
        return 1
    print(f"text size on {name}: all checks passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
