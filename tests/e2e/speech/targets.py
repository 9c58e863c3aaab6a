"""What Orca listens to: the page in one of the three browsers, or the GTK program.

Each target starts in the caller's X session with the environment Orca's session gives
(its throwaway HOME and XDG folders), and closes with everything it started.
"""
import json
import os
import re
import shutil
import subprocess
import tempfile

# The browsers' own first-run pages, updates and reports would take the focus from the page.
kFirefoxPrefs = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "startup.homepage_welcome_url": "",
    "startup.homepage_welcome_url.additional": "",
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.auto": False,
    "browser.tabs.warnOnClose": False,
    "browser.sessionstore.resume_from_crash": False,
    # A new tab made ready in the background: its load, reported while the first box
    # opens, takes Orca's attention from the box.
    "browser.newtab.preload": False,
    "browser.newtabpage.enabled": False,
}

kChromiumArgs = ["--force-renderer-accessibility", "--no-first-run", "--no-default-browser-check",
                 "--disable-gpu", "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--password-store=basic"]

# Each browser where the build found it, else where Debian puts it.
kBrowsers = {
    "chromium": os.environ.get("CALLFORMS_CHROMIUM", "/usr/bin/chromium"),
    "firefox": os.environ.get("CALLFORMS_FIREFOX", "/usr/bin/firefox-esr"),
    "webkit": os.environ.get("CALLFORMS_MINIBROWSER",
                             "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"),
}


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


class Server(Started):
    """tools/serve-web.mjs on a free port, for one bundle folder."""

    def __init__(self, folder, env):
        root = os.path.join(os.path.dirname(__file__), "..", "..", "..")
        serve = os.path.normpath(os.path.join(root, "tools", "serve-web.mjs"))
        self.process = subprocess.Popen([shutil.which("node") or "/usr/bin/node", serve, folder],
                                        env=env, stdout=subprocess.PIPE, text=True,
                                        start_new_session=True)
        # It prints exactly one line, the URL, once it listens (or ends on an error).
        self.url = self.process.stdout.readline().strip()
        if not re.match(r"http://127\.0\.0\.1:\d+/", self.url):
            self.close()
            raise RuntimeError(f"the server for {folder} gave no URL")


def browser_argv(name, url, profile):
    if name == "chromium":
        args = [kBrowsers[name], *kChromiumArgs,
                f"--user-data-dir={profile}"]
        # Chromium's sandbox refuses to run as root; anywhere else it stays on.
        if os.getuid() == 0:
            args.append("--no-sandbox")
        return args + [url]
    if name == "firefox":
        with open(os.path.join(profile, "user.js"), "w") as f:
            for key, value in kFirefoxPrefs.items():
                f.write(f"user_pref({json.dumps(key)}, {json.dumps(value)});\n")
        return [kBrowsers[name], "--no-remote",
                "--profile", profile, url]
    if name == "webkit":
        return [kBrowsers[name], url]
    raise SystemExit(f"unknown browser {name}")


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
