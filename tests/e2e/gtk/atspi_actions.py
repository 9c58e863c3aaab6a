"""atspi_actions.py SESSION PRINT_EXPECTED PROGRAM THROWING_PROGRAM: works the program
through the accessibility bus's actions, as switch-access and voice-control tools do.
PRINT_EXPECTED prints what the program must show.

SESSION is the display it runs on: x11 (Xvfb, no window manager), sway or weston
(headless). Run inside a D-Bus session of its own (dbus-run-session). Every sequence is
started by a button's "click" action, which must come back at once; each box is read
over the bus while it is up, checked to be the only one, modal and named by its
caption, and dismissed (by its OK button's action, or on sway by keys too). A click
while a box is up, and a click right after another, must start nothing. The window is
then closed as the session's window manager does and the program must end with 0.
THROWING_PROGRAM is the program with a first button whose click fails: its error box
must be named by its caption too.
"""

import json
import os
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_common import (application, box_text, boxes, check, check_soon,  # noqa: E402
                          failures, frame, fresh_push_buttons, has_state_now, push_buttons,
                          settled, wait_for)

# From PRINT_EXPECTED, in main.
TITLE = FORM = CLICK_FAILURE = None
CAPTIONS = []
SEQUENCES = {}
OUTER = None
# An action that started a sequence inside the bus call would not come back until its
# boxes were gone; one that is queued comes back at once.
ACTION_RETURNS_WITHIN = 2.0
# libatspi gives up on a call after 0.8 s once a program has been on the bus for 15 s,
# and a loaded machine can be slower than that: reads wait as long as a step may take,
# and an action that does not come back ends the run after ACTION_TIMEOUT_MS.
CALL_TIMEOUT_MS = 20_000
ACTION_TIMEOUT_MS = 5_000
# How long no box may come after the reads that any box of a click must be up by.
QUIET_FOR = 0.3
STARTED = time.monotonic()


def step(what):
    """Says what the run does next, with the time since it started, for the log of a
    failed run."""
    print(f"[{time.monotonic() - STARTED:6.2f}] {what}", flush=True)


def click(node, what):
    """The node's "click" action; it must come back at once and say it was done."""
    with warnings.catch_warnings():  # its successor get_name is not in libatspi 2.46
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(node, i)
                 for i in range(Atspi.Action.get_n_actions(node))]
    if "click" not in names:
        check(False, f"{what} has no click action ({names})")
        return
    step(f"click {what}")
    start = time.monotonic()
    Atspi.set_timeout(ACTION_TIMEOUT_MS, ACTION_TIMEOUT_MS)
    try:
        done = Atspi.Action.do_action(node, names.index("click"))
    except GLib.Error as error:
        print(f"FAIL: the click action on {what} did not come back: {error.message}",
              flush=True)
        sys.exit(1)
    finally:
        Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    took = time.monotonic() - start
    step(f"the click on {what} came back after {took:.2f} s")
    check(done, f"the click action on {what} was refused")
    check(took < ACTION_RETURNS_WITHIN, f"the click action on {what} took {took:.2f} s")


class Session:
    """What differs between displays: keys, screenshots, the window's size, the close."""

    keys = False
    # Whether a shown window takes the focus: on X11 the pointer's, on sway the
    # keyboard's. weston has no seat.
    focus = True

    def __init__(self, shots):
        self.shots = shots

    def press(self, key):
        raise NotImplementedError

    def check_size(self, app):
        pass

    def wait_for_focus(self, window, what):
        """Until the window has the focus, which a shown window gets only once the server
        has mapped it: until then the form may still have it."""
        if self.focus:
            wait_for(f"{what} to have the focus",
                     lambda: has_state_now(window, Atspi.StateType.ACTIVE))

    def screenshot(self, app, name):
        pass

    def close(self, app):
        raise NotImplementedError

    def end(self):
        pass


class X11(Session):
    def close(self, app):
        from atspi_check import close_x_window
        close_x_window(FORM)


class Sway(Session):
    keys = True

    def __init__(self, shots):
        super().__init__(shots)
        # The seat has a keyboard only while a virtual one exists, and the program
        # takes it up some time after it appears: a key sent with the first one would
        # be lost. This one stays for the whole run.
        self.keyboard = subprocess.Popen(["wtype", "-s", "1000000", "-k", "F24"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def end(self):
        self.keyboard.kill()
        self.keyboard.wait()

    def press(self, key):
        # GTK 3 misses the highest key of wtype's keymap, so a spare one goes last.
        step(f"key {key}")
        subprocess.check_call(["wtype", "-k", key, "-k", "F24"])

    def window(self):
        def nodes(node):
            yield node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                yield from nodes(child)
        tree = json.loads(subprocess.check_output(["swaymsg", "-t", "get_tree"]))
        return next((n for n in nodes(tree) if n.get("app_id") == TITLE
                     and n.get("name") == FORM), None)

    def check_size(self, app):
        # sway draws the frame (here none), so the outer size is the client's.
        window = wait_for("sway's view of the window", self.window)
        window = settled(lambda: self.window() or window,
                         lambda w: (w["rect"]["width"], w["rect"]["height"]) == OUTER)
        rect = window["rect"]
        print(f"sway: the window is {rect['width']} x {rect['height']}", flush=True)
        check((rect["width"], rect["height"]) == OUTER,
              f"the window's size on sway is {rect['width']} x {rect['height']}")

    def screenshot(self, app, name):
        if self.shots:
            subprocess.check_call(["grim", os.path.join(self.shots, name)])

    def close(self, app):
        subprocess.check_call(["swaymsg", f'[app_id="{TITLE}"] kill'], stdout=subprocess.DEVNULL)


class Weston(Session):
    """No seat: nothing but the bus reaches the program. GTK draws the title bar."""

    focus = False

    def shoot(self, folder):
        before = set(os.listdir(folder))
        subprocess.check_call(["weston-screenshooter"], cwd=folder)
        (made,) = set(os.listdir(folder)) - before
        return os.path.join(folder, made)

    def light_area(self, shot):
        # The window's title bar and body are the only light pixels on the dark
        # background; its shadow stays dark.
        out = subprocess.check_output(["convert", shot, "-colorspace", "Gray", "-threshold",
                                       "50%", "-format", "%@", "info:"], text=True)
        size, x, y = out.split("+")
        w, h = size.split("x")
        return int(w), int(h), int(x), int(y)

    def check_size(self, app):
        def seen_now():
            shot = self.shoot(folder)
            seen = self.light_area(shot)
            os.remove(shot)
            return seen

        with tempfile.TemporaryDirectory() as folder:
            # Until the window has drawn itself.
            seen = settled(seen_now, lambda seen: seen[:2] == OUTER)
        print(f"weston: the window shows {seen[0]} x {seen[1]} with its title bar", flush=True)
        check(seen[:2] == OUTER, f"the window's visible size on weston is {seen[0]} x {seen[1]}")

    def screenshot(self, app, name):
        # Cut to the window, whose light area holds the box too.
        if self.shots:
            shot = self.shoot(self.shots)
            w, h, x, y = self.light_area(shot)
            subprocess.check_call(["convert", shot, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                                   os.path.join(self.shots, name)])
            os.remove(shot)

    def close(self, app):
        # The close button of the title bar that GTK draws.
        form = frame(app, FORM)
        close = push_buttons(form, "Close")
        check(len(close) == 1, f"title bar close buttons: {len(close)}")
        click(close[0], "the title bar's close button")


def expect_box(app, number):
    box = wait_for(f"a box reading {number}",
                   lambda: next((b for b in boxes(app) if box_text(b) == number), None))
    step(f"box {number} is up")
    # The box before it may still be leaving the bus, its text gone; no other box shows
    # beside this one at any moment, neither one reading another text nor a second one
    # reading the same.
    check_soon(lambda: shown_texts(app), lambda texts: texts == [number],
               f"the boxes up with {number}",
               throughout=lambda texts: [t for t in texts if t] in ([], [number]))
    check_soon(box.get_name, lambda name: name == TITLE, f"the name of box {number}")
    check_soon(lambda: has_state_now(box, Atspi.StateType.MODAL), bool,
               f"box {number} is modal")
    session.wait_for_focus(box, f"box {number}")

    def form_inactive():
        form = frame(app, FORM)
        return form is not None and not has_state_now(form, Atspi.StateType.ACTIVE)

    check_soon(form_inactive, bool, f"the form is not active under box {number}")
    return box


def dismiss(app, box, number, way):
    if way == "action":
        check_soon(lambda: len(fresh_push_buttons(box, "OK")), lambda n: n == 1,
                   f"OK buttons of box {number}")
        ok = push_buttons(box, "OK")
        if not ok:
            print(f"FAIL: box {number} has no OK button to dismiss it", flush=True)
            sys.exit(1)
        click(ok[0], f"OK of box {number}")
    else:
        session.press(way)
    wait_for(f"the box {number} to go", lambda: all(box_text(b) != number for b in boxes(app)))
    step(f"box {number} is gone")


def shown_texts(app):
    return [box_text(b) for b in boxes(app)]


def expect_boxes(app, texts, what):
    """Exactly these boxes are up, and stay so while no one acts. A click runs from the
    program's main loop ahead of the bus's calls, and its box is on the bus as soon as
    it shows, so the first read, made after the click or dismissal came back, already
    sees any box that it started, however slow the machine; the reads after it would
    see one that the program started later, from a source of its own."""
    deadline = time.monotonic() + QUIET_FOR
    shown = shown_texts(app)
    while shown == texts and time.monotonic() < deadline:
        time.sleep(0.05)
        shown = shown_texts(app)
    check(shown == texts, f"{what}: boxes {shown}")


def expect_no_box(app, what):
    expect_boxes(app, [], what)


def run(app, dismissals):
    turn = 0

    def sequence(caption):
        nonlocal turn
        for number in SEQUENCES[caption]:
            box = expect_box(app, number)
            dismiss(app, box, number, dismissals[turn % len(dismissals)])
            turn += 1

    first = CAPTIONS[0]
    form = wait_for(f"the frame {FORM}", lambda: frame(app, FORM))
    step("the form is up")
    found = settled(lambda: [b for b in fresh_push_buttons(form) if b.get_name() in CAPTIONS],
                    lambda found: [b.get_name() for b in found] == CAPTIONS)
    buttons = {b.get_name(): b for b in found}
    names = [b.get_name() for b in found]
    check(names == CAPTIONS, f"buttons read {names}, expected {CAPTIONS}")
    session.check_size(app)
    session.screenshot(app, "main.png")

    # The first sequence from the keyboard where there is one: the focus starts on the
    # first button.
    if session.keys:
        session.wait_for_focus(form, "the form")
        wait_for(f"the focus on {first}",
                 lambda: has_state_now(buttons[first], Atspi.StateType.FOCUSED))
        session.press("space")
    else:
        click(buttons[first], first)
    box = expect_box(app, SEQUENCES[first][0])
    session.screenshot(app, "box.png")
    # While a box is up the form takes no click, not even one past the grab.
    for caption in CAPTIONS[1:]:
        click(buttons[caption], f"{caption} under a box")
    expect_boxes(app, SEQUENCES[first][:1], "after clicks under the first box")
    dismiss(app, box, SEQUENCES[first][0], dismissals[turn % len(dismissals)])
    turn += 1
    for number in SEQUENCES[first][1:]:
        box = expect_box(app, number)
        dismiss(app, box, number, dismissals[turn % len(dismissals)])
        turn += 1
    expect_no_box(app, f"after the sequence of {first}")

    for caption in CAPTIONS[1:]:
        click(buttons[caption], caption)
        sequence(caption)
        expect_no_box(app, f"after the sequence of {caption}")

    # Two clicks right after each other: the first runs, the second starts nothing,
    # neither inside the first's box nor after it.
    last, other = CAPTIONS[-1], CAPTIONS[-2]
    click(buttons[last], last)
    click(buttons[other], f"{other} right after")
    sequence(last)
    expect_no_box(app, "after two quick clicks")


def run_throwing(app):
    form = wait_for(f"the frame {FORM}", lambda: frame(app, FORM))
    failing = wait_for("the failing button", lambda: fresh_push_buttons(form, CAPTIONS[0]))
    click(failing[0], "the failing button")
    box = wait_for("the error box", lambda: next(iter(boxes(app)), None))
    # Found before its text is necessarily on the bus.
    text = check_soon(lambda: box_text(box), lambda t: t == CLICK_FAILURE,
                      "the error box's text")
    print(f"error box {box.get_name()!r} reads {text!r}", flush=True)
    check_soon(box.get_name, lambda name: name == TITLE, "the error box's name")
    dismiss(app, box, text, "action")


def start(program):
    step(f"start {program}")
    process = subprocess.Popen([program])
    app = wait_for(f"{program} on the accessibility bus", lambda: application(TITLE))
    step("the program is on the bus")
    return process, app


def stop(process, app):
    step("close the window")
    session.close(app)
    status = process.wait(timeout=20)
    step(f"the program ended with {status}")
    check(status == 0, f"exit code {status}")
    wait_for("the program to leave the bus", lambda: application(TITLE) is None)


def main():
    global session, TITLE, FORM, CLICK_FAILURE, CAPTIONS, SEQUENCES, OUTER
    name, print_expected, program, throwing = sys.argv[1:5]
    expected = json.loads(subprocess.check_output([print_expected]))
    TITLE, FORM, CLICK_FAILURE = expected["title"], expected["form"], expected["click_failure"]
    CAPTIONS = [b["caption"] for b in expected["buttons"]]
    SEQUENCES = {b["caption"]: b["shows"] for b in expected["buttons"]}
    OUTER = tuple(expected["bounds"][2:])
    shots = os.environ.get("E2E_SHOTS") or None
    session = {"x11": X11, "sway": Sway, "weston": Weston}[name](shots)
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    dismissals = ["action", "Return", "Escape"] if session.keys else ["action"]

    try:
        process, app = start(program)
        run(app, dismissals)
        stop(process, app)

        session.shots = None
        process, app = start(throwing)
        run_throwing(app)
        stop(process, app)
    finally:
        session.end()

    if failures:
        print(f"actions on {name}: {len(failures)} checks failed", flush=True)
        return 1
    print(f"actions on {name}: all checks passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
