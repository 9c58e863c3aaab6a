"""What a blind user hears of the program: Orca's speech, read from its debug log, while
the keyboard walks the program as such a user does.

  hear.py --expected <print_expected> --browser chromium|firefox|webkit
          --bundle <folder> [--engine asyncify] [--throwing <folder>]
  hear.py --expected <print_expected> --program <callforms> [--throwing <callforms>]

Runs inside dbus-run-session, on an X display with a window manager. The walk:
every sequence with Return, each box's title, text and OK heard in order; Tab to the
next button between sequences, each caption heard; Tab and Shift+Tab in a box, which
stay on its OK; and, given --throwing, the error box of a click that fails.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from orca_session import Orca, kStartDeadline
from orca_words import kBoxPace, kLoadingEnd, kPushButton, kPushButtonRole, release
from targets import keys, log, open_page, start_program

# How long after loading the page Orca may still take the focus the program gives.
kAfterLoading = 5.0
# How long Orca has said nothing when it has finished reading a line.
kQuiet = 1.0


def retried(case, why):
    """Says that the case tried something again, in its output and, where make test asks
    (CALLFORMS_RETRIES, tools/run-suites.sh), in the summary it prints."""
    log(f"# retried: {why}")
    retries = os.environ.get("CALLFORMS_RETRIES")
    if retries:
        with open(retries, "a") as f:
            f.write(f"{case}: {why.splitlines()[0]}\n")


def read_expected(printer):
    # Emscripten's node glue reads its wasm with fetch when node has one.
    argv = ["node", "--no-experimental-fetch", printer] if printer.endswith(".js") else [printer]
    return json.loads(subprocess.run(argv, check=True, capture_output=True, text=True).stdout)


def said(phrases):
    return " | ".join(phrases)


def heard_focus(caption):
    """The focus reaching a push button, as Orca names it."""
    pattern = re.compile(rf"(^|[\s|.]){re.escape(caption)} {re.escape(kPushButton)}\b")
    return lambda spoken: True if pattern.search(said(spoken)) else None


def heard_box(title, text):
    """A box announced: its title, then its text, and its OK, in any one stretch of speech.
    A number must be heard as itself, not as a part of a longer one."""
    body = re.escape(text)
    if text.isdigit():
        body = rf"(?<!\d){body}(?!\d)"
    shown = re.compile(rf"{re.escape(title)}\b.*?{body}")
    ok = heard_focus("OK")

    def test(spoken):
        return True if shown.search(said(spoken)) and ok(spoken) else None
    return test


class Walk:
    def __init__(self, orca, expected, page, browser, case):
        self.orca = orca
        self.browser = browser
        self.case = case
        self.page = page  # a page that Orca says it has loaded (not in WebKit)
        self.title = expected["title"]
        self.buttons = expected["buttons"]
        self.last_box = 0.0

    def paced(self):
        """Waits, before a key that dismisses a box or opens one, until the last box was
        heard kBoxPace ago (orca_words: why Orca 48 needs it)."""
        wait = self.last_box + kBoxPace - time.monotonic()
        if wait > 0:
            time.sleep(wait)

    def focus_on(self, caption, since, foci):
        """Waits for the focus on a button to be named. Orca may move its focus there
        without a word (Chromium's, once a box that had it is gone): its log shows the
        move, and once it has been quiet a moment "where am I" names the focus, as a user
        would ask it to."""
        named = heard_focus(caption)

        def test(spoken):
            if named(spoken):
                return "named"
            moved = self.orca.foci[foci:][-1:] == [(kPushButtonRole, caption)]
            return "moved" if moved and time.monotonic() - self.orca.last_spoken > kQuiet else None
        if self.orca.wait_for(f"the focus on {caption}", test, since) == "moved":
            log(f"# Orca moved its focus to {caption} without a word, so it was asked where it is")
            since = self.orca.mark()
            keys("KP_Enter")
            self.orca.wait_for(f"where am I on {caption}", named, since)

    def ready(self):
        """The form shown and its first button focused (see ready_once), on a page that
        Orca takes as loaded. Orca may take a page's start of loading after its end (from
        Chromium both come in one burst, and now and then Orca reads the start last): it
        then says "Loading. Please wait." last and stays silent on every focus move, as if
        the page were still loading. A user who waits and hears no end reloads the page.
        Seen from Chromium only (a46ee80), so only Chromium's page is reloaded."""
        for tries in range(2 if self.browser == "chromium" else 1):
            if tries:
                retried(self.case, "the page reloaded, as Orca still said it was loading")
                keys("F5")
            since = self.orca.mark()
            self.ready_once()
            if not self.page or not self.still_loading(since):
                return
        raise AssertionError("Orca still said the page was loading" + (" after it was reloaded" if tries else ""))

    def still_loading(self, since):
        """Whether Orca's last word on the page's load is still its start: said, or, as
        Orca 48 takes Chromium's load as complete without a word (orca_words), logged."""
        try:
            self.orca.wait_for("Orca to finish loading the page", lambda spoken: (
                not self.orca.still_loading(since)) or None, since, timeout=kAfterLoading)
        except AssertionError:
            return True
        if self.page and not any(p.startswith(kLoadingEnd) for p in self.orca.spoken[since:]):
            log(f"# Orca took the page as loaded without saying so; it said: {said(self.orca.spoken[since:])}")
        return False

    def ready_once(self):
        """The form shown, its first button focused and Orca's focus on it: named, or
        taken without a word while Orca loads the page, and a page loaded; a key pressed
        before Orca has loaded it may go unheard. Chromium may finish loading the page
        only after that, and Orca then starts from the top of the page instead; a user
        goes to the buttons with Tab, which leaves the first, and back with Shift+Tab."""
        first, second = self.buttons[0]["caption"], self.buttons[1]["caption"]
        since, foci = self.orca.mark(), len(self.orca.foci)
        named = heard_focus(first)
        loaded = []

        def where(spoken):
            if not loaded and self.orca.loaded_since(since):
                loaded.append(time.monotonic())
            if self.page and not loaded:
                return None
            if named(spoken) or self.orca.foci[foci:][-1:] == [(kPushButtonRole, first)]:
                return "first"
            return "top" if loaded and time.monotonic() - loaded[0] > kAfterLoading else None
        if self.orca.wait_for(f"the focus on {first}", where, since, kStartDeadline) == "first":
            if self.page:
                # Orca reads the focused line once a page has loaded, and a box opened
                # while it does so may be cut short (Firefox): a user listens to the end.
                self.orca.wait_for("Orca to finish reading the page", lambda spoken: (
                    time.monotonic() - self.orca.last_spoken > kQuiet) or None, since)
            return
        since = self.orca.mark()
        keys("Tab")
        on = {caption: heard_focus(caption) for caption in (first, second)}
        landed = self.orca.wait_for(f"Tab to {first} or {second}", lambda spoken: next(
            (caption for caption, test in on.items() if test(spoken)), None), since)
        if landed == second:
            self.tab_to(0, "shift+Tab")

    def box(self, text, key="Return"):
        """Presses key and waits for the box that shows text to be heard."""
        self.paced()
        since = self.orca.mark()
        keys(key)
        self.orca.wait_for(f'the box "{self.title}: {text}"', heard_box(self.title, text), since)
        self.last_box = time.monotonic()
        return since

    def back_on(self, caption):
        self.paced()
        since, foci = self.orca.mark(), len(self.orca.foci)
        keys("Return")
        self.focus_on(caption, since, foci)
        self.last_box = time.monotonic()

    def sequence(self, index):
        button = self.buttons[index]
        starts = self.orca.mark()
        for text in button["shows"]:
            self.box(text)
        self.back_on(button["caption"])
        return self.orca.spoken[starts:]

    def tab_to(self, index, key="Tab"):
        caption = self.buttons[index]["caption"]
        since = self.orca.mark()
        keys(key)
        self.orca.wait_for(f"Tab to {caption}", heard_focus(caption), since)

    def tab_in_box(self, index):
        """Tab and Shift+Tab in the sequence's first box, then on through the sequence.
        Whatever either key focused, Orca takes as its focus before the next box opens,
        so its focus must stay on OK and boxes until then; "where am I" names it too."""
        button = self.buttons[index]
        shows = button["shows"]
        self.box(shows[0])
        self.orca.read()
        since, foci = self.orca.mark(), len(self.orca.foci)
        keys("Tab", "shift+Tab", "Tab", "KP_Enter")
        self.orca.wait_for("where am I on the OK", heard_focus("OK"), since)
        for text in shows[1:]:
            self.box(text)
        self.back_on(button["caption"])
        strays = [f"{role} {name}" for role, name in self.orca.foci[foci:]
                  if role == kPushButtonRole and name not in ("OK", "", button["caption"])]
        if strays:
            raise AssertionError("Tab left the box's OK for: " + ", ".join(strays))


def run_cases(orca, expected, start, throwing_start, page, browser, case):
    walk = Walk(orca, expected, page, browser, case)
    closers = start()
    try:
        walk.ready()
        first = None
        for i in range(len(walk.buttons)):
            if i:
                walk.tab_to(i)
            heard = walk.sequence(i)
            first = first or heard
        log("ok - every sequence heard, box by box, and each caption on Tab")
        log("# what Orca said for the first sequence:")
        for phrase in first:
            log(f"#   {phrase}")
        walk.tab_in_box(0 if len(walk.buttons) == 1 else len(walk.buttons) - 1)
        log("ok - Tab and Shift+Tab in a box stay on its OK")
    finally:
        for c in closers:
            c.close()
    if throwing_start:
        closers = throwing_start()
        try:
            walk.ready()
            walk.box(expected["click_failure"])
            log("ok - the error box heard with its message")
        finally:
            for c in closers:
                c.close()


def walk_once(args, expected):
    """Runs the cases with an Orca of their own: None, or what was not heard."""
    # CALLFORMS_SPEECH_KEEP keeps Orca's whole debug log there, each try's after the last.
    keep = os.environ.get("CALLFORMS_SPEECH_KEEP")
    with tempfile.TemporaryDirectory(prefix="callforms-speech-") as work:
        orca = Orca(work)
        try:
            orca.wait_for("Orca to start", lambda s: True if s else None, timeout=kStartDeadline)
            if args.browser:
                def opener(folder):
                    return lambda: open_page(args.browser, folder, args.engine, orca.env, work)
            else:
                def opener(path):
                    return lambda: start_program(path, orca.env)
            target = args.bundle or args.program
            run_cases(orca, expected, opener(target), args.throwing and opener(args.throwing),
                      page=args.browser in ("chromium", "firefox"), browser=args.browser, case=args.case)
        except AssertionError as e:
            return str(e)
        finally:
            orca.close()
            if keep:
                with open(orca.log_path, "rb") as log_file, open(keep, "ab") as kept:
                    shutil.copyfileobj(log_file, kept)
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--expected", required=True)
    parser.add_argument("--browser", choices=["chromium", "firefox", "webkit"])
    parser.add_argument("--bundle")
    parser.add_argument("--engine")
    parser.add_argument("--program")
    parser.add_argument("--throwing")
    parser.add_argument("--case", default="speech", help="the case's name, for the summary of its retries")
    args = parser.parse_args()
    if bool(args.browser) == bool(args.program) or bool(args.browser) != bool(args.bundle):
        parser.error("give --browser with --bundle, or --program")

    expected = read_expected(args.expected)
    # Now and then (about one run in eight, ac62862) Firefox's Orca hears a box's live text
    # but neither of its focus moves. Firefox's walk that is not heard is tried once more
    # from a fresh start, and says so; a fault that is always there fails both.
    # Orca 48 keys what it knows of an object (that it is gone; its description, for 2 s)
    # by the address of its proxy for it, which a new box's proxy may take over from the
    # last box's: the box is then heard without its number, or not at all (the program
    # keeps a closed box's accessibles a while, which makes that rare, not impossible).
    failure = walk_once(args, expected)
    orca_race = args.program and release() >= 48
    if failure and (args.browser == "firefox" or orca_race):
        retried(args.case, f"the whole walk, not heard on the first try: {failure}")
        failure = walk_once(args, expected)
    if failure:
        log(f"not ok - {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
