"""What the accessibility scripts share: the failed checks, waiting for something to
show on the bus, walking its tree, and the program's windows and boxes on it."""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print(f"FAIL: {what}", flush=True)


def read_now(read):
    """read(), or None when a window went while it was read: its objects leave the bus
    one by one, and a box that a key dismisses goes whenever the program gets the key."""
    try:
        return read()
    except GLib.Error as error:
        if "does not exist" not in error.message:
            raise
        return None


def wait_for(what, find, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = read_now(find)
        if found:
            return found
        time.sleep(0.05)
    print(f"FAIL: timed out waiting for {what}", flush=True)
    sys.exit(1)


def always(value):
    return True


def settled(read, good, timeout=20.0, throughout=always):
    """Reads until good(value) holds or the time is up, and returns the last value; a
    value that breaks throughout(value) ends the wait at once and is the one returned."""
    deadline = time.monotonic() + timeout
    value = read_now(read)
    while ((value is None or (throughout(value) and not good(value)))
           and time.monotonic() < deadline):
        time.sleep(0.05)
        value = read_now(read)
    return value


def check_soon(read, good, what, timeout=10.0, throughout=always):
    """A check of what a window shows right after it appears, which may still be on its
    way to the bus: reads until good(value) holds or the time is up, and fails naming
    the last value read. What must hold at every read of that wait, throughout(value),
    fails on the first value that breaks it, however briefly. Returns that value."""
    value = settled(read, good, timeout, throughout)
    if value is not None and not throughout(value):
        check(False, f"{what}: for a moment read {value!r}")
    else:
        check(value is not None and good(value), f"{what}: read {value!r}")
    return value


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def has_state(node, state):
    return node.get_state_set().contains(state)


def has_state_now(node, state):
    # Nothing updates the cached states while no one listens to the bus's events.
    node.clear_cache()
    return has_state(node, state)


def toplevels(app):
    # The cache would keep boxes that are gone and miss new ones.
    app.clear_cache()
    return [w for w in (app.get_child_at_index(i) for i in range(app.get_child_count()))
            if w is not None and has_state(w, Atspi.StateType.SHOWING)]


def frame(app, name):
    return next((w for w in toplevels(app)
                 if w.get_role() == Atspi.Role.FRAME and w.get_name() == name), None)


def boxes(app):
    return [w for w in toplevels(app) if w.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT)]


def push_buttons(node, name=None):
    return [n for n in descendants(node) if n.get_role() == Atspi.Role.PUSH_BUTTON
            and (name is None or n.get_name() == name)]


def fresh_push_buttons(node, name=None):
    # The window may be shown before all of it is on the bus.
    node.clear_cache()
    return push_buttons(node, name)


def box_labels(box):
    # The part with the OK button: where GTK draws the title bar, it is a part of its own.
    parts = [c for c in (box.get_child_at_index(i) for i in range(box.get_child_count()))
             if c is not None and push_buttons(c, "OK")]
    return [n for part in parts for n in descendants(part)
            if n.get_role() == Atspi.Role.LABEL and has_state(n, Atspi.StateType.SHOWING)]


def box_text(box):
    texts = (Atspi.Text.get_text(label, 0, -1) for label in box_labels(box))
    return "\n".join(t for t in texts if t)
