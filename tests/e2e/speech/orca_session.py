"""Orca, the screen reader, running in this session, and what it speaks.

Orca writes every utterance to its debug log as a line `SPEECH OUTPUT: '...'`; with no
speech server (SPEECHD_CMD=/bin/false) that log is all it says. The session is the
caller's: an X display with a window manager, inside dbus-run-session. Orca and what it
reads get a throwaway HOME and XDG folders of their own.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

from orca_words import kFocusLog, kLoadCompleteLog, kLoadingEnd, kLoadingStart

kStartDeadline = 60.0
kStepDeadline = 15.0

_SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")


class Orca:
    def __init__(self, work):
        self.work = work
        self.log_path = os.path.join(work, "orca-debug.log")
        self.env = dict(os.environ)
        for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                          ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime")):
            folder = os.path.join(work, sub)
            os.makedirs(folder, mode=0o700, exist_ok=True)
            self.env[name] = folder
        self.env["SPEECHD_CMD"] = "/bin/false"
        self.env["GTK_MODULES"] = "gail:atk-bridge"
        self.env.pop("NO_AT_BRIDGE", None)
        orca_data = os.path.join(self.env["XDG_DATA_HOME"], "orca")
        os.makedirs(orca_data, exist_ok=True)
        # Without line buffering the log is written in blocks, long after Orca spoke. A page
        # is not read aloud as it loads: a user listens to the end before pressing a key,
        # and this walk presses them as soon as the focus is heard.
        with open(os.path.join(orca_data, "orca-customizations.py"), "w") as f:
            f.write("from orca import debug, settings\n"
                    "debug.debugFile.reconfigure(line_buffering=True)\n"
                    "settings.sayAllOnLoad = False\n")
        self.spoken = []   # every utterance so far, in order
        self.foci = []     # every focus Orca took, as (role, name), in order
        # Every change of Orca's mind on whether the page is loading, in order, as
        # (utterances before it, loading): a start or end said, or a load-complete taken.
        self.loads = []
        self.last_spoken = time.monotonic()  # when the last utterance was read in
        self._offset = 0
        self._partial = ""
        # What it prints is why it would not start.
        self.out_path = os.path.join(work, "orca-out.txt")
        with open(self.out_path, "w") as out:
            self.process = subprocess.Popen(
                [sys.executable, "-B", os.path.join(os.path.dirname(__file__), "orca_alone.py"),
                 "--debug-file", self.log_path],
                env=self.env, stdout=out, stderr=subprocess.STDOUT)

    def read(self):
        """Takes in what the log gained since the last read."""
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                f.seek(self._offset)
                chunk = f.read()
                self._offset = f.tell()
        except FileNotFoundError:
            return
        text = self._partial + chunk
        lines = text.split("\n")
        self._partial = lines.pop()
        for line in lines:
            m = _SPEECH.search(line)
            if m:
                self.spoken.append(m.group(1))
                self.last_spoken = time.monotonic()
                if m.group(1).startswith((kLoadingStart, kLoadingEnd)):
                    self.loads.append((len(self.spoken) - 1, m.group(1).startswith(kLoadingStart)))
            elif kLoadCompleteLog in line:
                self.loads.append((len(self.spoken), False))
            m = kFocusLog.search(line)
            if m:
                self.foci.append((m.group(1), m.group(2) or ""))

    def mark(self):
        """Where the transcript stands, for a later wait_for(since=...)."""
        self.read()
        return len(self.spoken)

    def loaded_since(self, since):
        """Whether Orca took a page as loaded after utterance `since`."""
        return any(not loading for at, loading in self.loads if at >= since)

    def still_loading(self, since):
        """Whether Orca's last word on a load since utterance `since` is its start."""
        last = [loading for at, loading in self.loads if at >= since][-1:]
        return last == [True]

    def wait_for(self, what, test, since=0, timeout=kStepDeadline):
        """Waits until test(utterances since `since`) returns a value that is not None."""
        deadline = time.monotonic() + timeout
        while True:
            self.read()
            found = test(self.spoken[since:])
            if found is not None:
                return found
            if self.process.poll() is not None:
                with open(self.out_path, errors="replace") as f:
                    said = f.read().strip()
                raise AssertionError(f"Orca ended ({self.process.returncode}) while waiting for "
                                     f"{what}: {said or 'it printed nothing'}")
            if time.monotonic() > deadline:
                heard = "\n  ".join(self.spoken[since:]) or "(nothing)"
                raise AssertionError(f"waited {timeout:.0f} s for {what}; Orca said:\n  {heard}")
            time.sleep(0.05)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
