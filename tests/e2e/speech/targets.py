"""What Orca listens to: the page in one of the three browsers, or the GTK program.

Each target starts in the caller's X session with the environment Orca's session gives
(its throwaway HOME and XDG folders), and closes with everything it started.
"""
import json
import os
import re
import select
import shutil
import subprocess
import tempfile
import time

kRoot = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
kNode = shutil.which("node") or "/usr/bin/node"
# How long the server may take to say where it listens, as tools/browser/serve.mjs allows.
kServeDeadline = 10.0


class Started:
    """A process of the target's, ended with its whole group."""

    def __init__(self, argv, env):
        self.process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)

    def close(self):
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, 15)
                self.process.wait(10)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                os.killpg(self.process.pid, 9)
                self.process.wait()


def first_line(stream, timeout, what):
    """The stream's first line, or an error once timeout seconds have passed without one."""
    deadline = time.monotonic() + timeout
    text = b""
    while b"\n" not in text:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            raise RuntimeError(f"waited {timeout:.0f} s for {what}")
        chunk = os.read(stream.fileno(), 4096)
        if not chunk:
            raise RuntimeError(f"{what} never came: the stream ended")
        text += chunk
    return text.split(b"\n", 1)[0].decode().strip()


class Server(Started):
    """tools/serve-web.mjs on a free port, for one bundle folder."""

    def __init__(self, folder, env):
        self.process = subprocess.Popen([kNode, os.path.join(kRoot, "tools", "serve-web.mjs"), folder],
                                        env=env, stdout=subprocess.PIPE, start_new_session=True)
        # It prints exactly one line, the URL, once it listens (or ends on an error).
        try:
            self.url = first_line(self.process.stdout, kServeDeadline,
                                  f"the URL of the server for {folder}")
            if not re.match(r"http://127\.0\.0\.1:\d+/", self.url):
                raise RuntimeError(f"the server for {folder} gave no URL but {self.url!r}")
        except Exception:
            self.close()
            raise


def browser_argv(name, url, profile):
    """The browser's command line from tools/browser (browsers.json), its profile made ready."""
    out = subprocess.run([kNode, os.path.join(kRoot, "tools", "browser", "desktop.mjs"), name, url, profile],
                         check=True, capture_output=True, text=True, timeout=kServeDeadline)
    return json.loads(out.stdout)


def open_page(name, folder, engine, env, work):
    """The bundle served and opened in the browser: returns what to close, in order."""
    server = Server(folder, env)
    url = server.url + (f"?engine={engine}" if engine else "")
    try:
        # A fresh profile each time: one a killed browser left behind would restore it.
        profile = tempfile.mkdtemp(prefix=f"profile-{name}-", dir=work)
        browser = Started(browser_argv(name, url, profile), env)
    except Exception:
        server.close()
        raise
    return [browser, server]


def start_program(path, env):
    """The GTK program on the X display, its accessibility bridge on."""
    program_env = dict(env, GDK_BACKEND="x11")
    return [Started([path], program_env)]


def keys(*names):
    """Real key presses on the focused window, as a user gives them."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def log(text):
    print(text, flush=True)
