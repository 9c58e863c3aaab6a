"""msi_case.py STEP --state DIR --wine-run SCRIPT --msi MSI [--next MSI] [--rebuilt MSI]
[--zip ZIP] [--icon ICO] [--version X.Y.Z]: one step of the installer's case, in a Wine
prefix of its own that the steps share (wine-run.sh keeps it, with its Xvfb, in DIR).

  setup      a fresh prefix, and a list of what its drive holds before any install
  install    MSI installs silently, per machine: the program, beside the zip's licences,
             and its shortcut
  entry      its uninstall entry, as Windows' Apps reads it, of VERSION
  upgrade    NEXT (a newer version) replaces it, leaving one entry, and so does REBUILT (NEXT
             built again); MSI then is refused, with its message on screen
  uninstall  the product removed silently, as Apps removes it, leaving nothing of ours
  teardown   the prefix's server and Xvfb stopped, and the prefix removed
"""

import argparse
import filecmp
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zipfile

UNINSTALL = r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall"
PRODUCTS = r"HKEY_LOCAL_MACHINE\Software\Classes\Installer\Products"
INSTALLED = r"C:\Program Files\callforms"
FILES = ["LICENSE.txt", "THIRD-PARTY-NOTICES.txt", "callforms.exe"]
HERE = os.path.dirname(os.path.abspath(__file__))

failures = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


class Prefix:
    def __init__(self, state, wine_run):
        self.state = state
        self.wine_run = wine_run
        self.drive = os.path.join(state, "prefix", "drive_c")

    def wine(self, *args):
        return subprocess.run([self.wine_run, self.state, *args], capture_output=True,
                              text=True, errors="replace", stdin=subprocess.DEVNULL)

    def unix(self, path):
        """The Unix path of a path on C: or Z:."""
        drive, rest = path[:2].upper(), path[3:].replace("\\", "/")
        if drive == "Z:":
            return "/" + rest
        assert drive == "C:", path
        return os.path.join(self.drive, rest)

    def msiexec(self, action, package, log):
        """msiexec /i or /x of a package file or a product code, silent, with a full log;
        its exit code as Unix keeps it (the low byte: 1603, a failed install, is 67)."""
        log_path = os.path.join(self.state, log)
        target = dos(package) if os.path.isfile(package) else package
        run = self.wine("msiexec", action, target, "/qn", "/l*v", dos(log_path))
        if not os.path.exists(log_path):
            return run.returncode, ""
        with open(log_path, encoding="latin-1") as f:
            return run.returncode, f.read()

    def refusal(self, msi):
        """msiexec /i MSI with its full UI: the text of the box it shows (None without
        one), which is then dismissed, and the exit code."""
        # Wine traces the text of every box it opens; it titles this one "Install Failed".
        env = dict(os.environ, WINEDEBUG="-all,+msgbox")
        run = subprocess.Popen([self.wine_run, self.state, "msiexec", "/i", dos(msi)],
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True, errors="replace", env=env)
        with open(os.path.join(self.state, "display")) as f:
            display = dict(os.environ, DISPLAY=":" + f.read().strip())
        # Return, until the box takes it: one sent as it opens may come before it listens.
        shown = False
        deadline = time.monotonic() + 60
        while run.poll() is None and time.monotonic() < deadline:
            box = subprocess.run(["xdotool", "search", "--onlyvisible", "--limit", "1", "--name",
                                  "^Install Failed$"], capture_output=True, text=True,
                                 env=display).stdout.split()
            if box:
                shown = True
                subprocess.run(["xdotool", "windowfocus", "--sync", box[0], "key", "Return"],
                               env=display, capture_output=True)
            time.sleep(0.2)
        if run.poll() is None:
            run.kill()
        err = run.communicate()[1]
        text = re.findall(r'trace:msgbox:MSGBOX_OnInit L"(.*)"', err)
        return (text[0] if shown and text else None), run.returncode

    def registry(self):
        """The whole registry, as regedit exports it."""
        out = os.path.join(self.state, "registry.reg")
        run = self.wine("regedit", "/E", dos(out))
        if run.returncode != 0:
            sys.exit("regedit /E failed: " + run.stderr)
        with open(out, encoding="utf-16") as f:
            return f.read()

    def values(self, key):
        """The values of one key: {name: data}, or None when it is missing."""
        run = self.wine("reg", "query", key)
        if run.returncode != 0:
            return None
        found = {}
        for line in run.stdout.splitlines():
            m = re.match(r"^    (.+?)    (REG_\w+)    ?(.*)$", line.rstrip("\r"))
            if m:
                found[m.group(1)] = m.group(3)
        return found

    def entries(self):
        """Our uninstall entries: {product code: values}."""
        run = self.wine("reg", "query", UNINSTALL)
        keys = [k.strip() for k in run.stdout.splitlines() if k.startswith(UNINSTALL + "\\")]
        ours = {}
        for key in keys:
            values = self.values(key) or {}
            if values.get("DisplayName", "").lower().startswith("callforms"):
                ours[key.rsplit("\\", 1)[1]] = values
        return ours

    def snapshot(self):
        found = set()
        for root, dirs, files in os.walk(self.drive):
            for name in dirs + files:
                found.add(os.path.relpath(os.path.join(root, name), self.drive))
        return found


def stop_server(state):
    """The prefix's wineserver ended, and gone: one still ending would serve a new prefix
    that happens to get the old one's inode, and so its socket."""
    prefix = os.path.join(state, "prefix")
    if os.path.isdir(prefix):
        env = dict(os.environ, WINEPREFIX=prefix)
        for flag in ("-k", "-w"):
            subprocess.run(["wineserver", flag], env=env, stderr=subprocess.DEVNULL)


def dos(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def msi_table(msi, table):
    """The rows of one table of the package, as dicts."""
    out = subprocess.run(["msiinfo", "export", msi, table], capture_output=True, text=True,
                         check=True).stdout.splitlines()
    names = out[0].split("\t")
    return [dict(zip(names, line.split("\t"))) for line in out[3:]]


def msi_property(msi, name):
    return next(r["Value"] for r in msi_table(msi, "Property") if r["Property"] == name)


def packed(guid):
    """A GUID as Windows Installer names its registry keys: each part's digits reversed,
    the last two parts' by byte."""
    h = guid.strip("{}").split("-")
    tail = "".join(h[3:])
    return (h[0][::-1] + h[1][::-1] + h[2][::-1] +
            "".join(tail[i + 1] + tail[i] for i in range(0, len(tail), 2))).upper()


def shortcut(path):
    """A .lnk file's target, working folder and icon file."""
    data = open(path, "rb").read()
    flags, = struct.unpack_from("<I", data, 0x14)
    at = 0x4C
    if flags & 0x01:  # an item ID list
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & 0x02:  # link info, with the target's local path
        size, _, _, _, base = struct.unpack_from("<5I", data, at)
        target = data[at + base:data.index(b"\0", at + base)].decode("latin-1")
        at += size
    strings = {}
    for bit, name in [(0x04, "name"), (0x08, "relative"), (0x10, "folder"),
                      (0x20, "arguments"), (0x40, "icon")]:
        if flags & bit:
            count, = struct.unpack_from("<H", data, at)
            chars = 2 * count if flags & 0x80 else count
            strings[name] = data[at + 2:at + 2 + chars].decode(
                "utf-16-le" if flags & 0x80 else "latin-1").rstrip("\0")
            at += 2 + chars
    return target, strings.get("folder"), strings.get("icon")


def same_file(a, b):
    return os.path.isfile(a) and filecmp.cmp(a, b, shallow=False)


def install(prefix, args):
    code, log = prefix.msiexec("/i", args.msi, "install.log")
    if code != 0:
        fail(f"msiexec /i {os.path.basename(args.msi)} /qn exits with {code}")
        return
    # Per machine: Windows Installer says so in the log, and only then is the install
    # everyone's, under HKEY_LOCAL_MACHINE.
    if not re.search(r"^Property\(S\): ALLUSERS = 1\s*$", log, re.M):
        fail("the package does not install per machine (ALLUSERS is not 1)")
    folder = prefix.unix(INSTALLED)
    found = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    if found != FILES:
        fail(f"{INSTALLED} holds {found}, not {FILES}")
    # The same files as the zip's: the program and its licences.
    with zipfile.ZipFile(args.zip) as z:
        unpacked = os.path.join(prefix.state, "zip")
        shutil.rmtree(unpacked, ignore_errors=True)
        z.extractall(unpacked)
    for name in set(FILES) & set(found):
        if not same_file(os.path.join(folder, name), os.path.join(unpacked, name)):
            fail(f"the installed {name} is not the zip's")
    # Windows puts a per-machine package's ProgramMenuFolder in the start menu of all users;
    # Wine 8 puts it in the installing user's. Either way the log names it.
    menu = re.search(r"Property\(S\): ProgramMenuFolder = (.*)", log)
    if not menu:
        fail("the install log names no ProgramMenuFolder")
        return
    link = os.path.join(prefix.unix(menu.group(1).strip()), "callforms.lnk")
    if not os.path.isfile(link):
        fail(f"no shortcut {link}")
        return
    target, folder_of_link, icon = shortcut(link)
    if target != INSTALLED + r"\callforms.exe":
        fail(f"the shortcut starts {target}")
    if (folder_of_link or "").rstrip("\\") != INSTALLED:
        fail(f"the shortcut starts in {folder_of_link}")
    if not icon or not same_file(prefix.unix(icon), args.icon):
        fail(f"the shortcut's icon {icon} is not the program's")


def entry(prefix, args):
    ours = prefix.entries()
    if len(ours) != 1:
        fail(f"{len(ours)} uninstall entries of ours: {sorted(ours)}")
        return
    code, values = next(iter(ours.items()))
    if code != msi_property(args.msi, "ProductCode"):
        fail(f"the entry {code} is not the package's product")
    expected = {
        "DisplayName": "callforms",
        "DisplayVersion": args.version,
        "Publisher": "The callforms authors",
        "UninstallString": f"MsiExec.exe /X{code}",
    }
    for name, value in expected.items():
        if values.get(name) != value:
            fail(f"the entry's {name} is {values.get(name)!r}, not {value!r}")
    if not re.match(r"https://\S+$", values.get("HelpLink", "")):
        fail(f"the entry's HelpLink is {values.get('HelpLink')!r}")
    # ARPPRODUCTICON: Apps shows the icon that the product's registration names.
    icon = (prefix.values(PRODUCTS + "\\" + packed(code)) or {}).get("ProductIcon")
    if not icon or not same_file(prefix.unix(icon), args.icon):
        fail(f"the product's icon {icon} is not the program's")


def upgrade(prefix, args):
    old_version = msi_property(args.msi, "ProductVersion")
    new_version = msi_property(args.next, "ProductVersion")
    if not list(map(int, new_version.split("."))) > list(map(int, old_version.split("."))):
        fail(f"{args.next} is version {new_version}, not newer than {old_version}")
    code, _ = prefix.msiexec("/i", args.next, "upgrade.log")
    if code != 0:
        fail(f"msiexec /i {os.path.basename(args.next)} /qn exits with {code}")

    def one_entry_of(version, when):
        ours = prefix.entries()
        versions = sorted(v.get("DisplayVersion", "?") for v in ours.values())
        if versions != [version]:
            fail(f"{when}, the entries of ours are of versions {versions}, not {version} alone")

    one_entry_of(new_version, "after the upgrade")
    # A rebuild of the installed version is the same product: Windows refuses it (1638,
    # "another version of this product is already installed") and Wine takes it as a
    # reinstall, but neither adds an entry.
    prefix.msiexec("/i", args.rebuilt, "rebuilt.log")
    one_entry_of(new_version, "after a rebuild of it")
    exe = os.path.join(prefix.unix(INSTALLED), "callforms.exe")
    found = subprocess.run([sys.executable, os.path.join(HERE, "exe_version.py"), exe],
                           capture_output=True, text=True).stdout.strip()
    if found not in (new_version, new_version + ".0"):
        fail(f"after the upgrade the installed exe is version {found}, not {new_version}")

    # The older package, opened as a user opens it, is refused with a box that says why,
    # and changes nothing.
    text, code = prefix.refusal(args.msi)
    if code == 0:
        fail(f"{os.path.basename(args.msi)} installs over {new_version}")
    expected = ("A newer version of callforms is already installed. To install this older "
                "one, remove the newer one first.")
    if text != expected:
        fail(f"the refusal of an older version says {text!r}, not {expected!r}")
    one_entry_of(new_version, "after the downgrade")


def uninstall(prefix, args):
    product = msi_property(args.next, "ProductCode")
    code, _ = prefix.msiexec("/x", product, "uninstall.log")
    if code != 0:
        fail(f"msiexec /x {product} /qn exits with {code}")
    # Windows Installer keeps its own folder, empty once nothing is installed.
    with open(os.path.join(prefix.state, "before.files")) as f:
        before = set(f.read().splitlines())
    left = sorted(prefix.snapshot() - before - {os.path.join("windows", "Installer")})
    if left:
        fail(f"the uninstall leaves {left}")
    if os.listdir(os.path.join(prefix.drive, "windows", "Installer")):
        fail("the uninstall leaves files in C:\\windows\\Installer")
    # Nothing in the registry names the program, its products, its upgrade code or its
    # components, as they are or packed.
    codes = {msi_property(m, p) for m in (args.msi, args.next)
             for p in ("ProductCode", "UpgradeCode")}
    # A component without an id is never registered: there is no key of it to look for.
    codes |= {r["ComponentId"] for m in (args.msi, args.next) for r in msi_table(m, "Component")
              if r["ComponentId"]}
    names = ["callforms"] + [c.strip("{}") for c in codes] + [packed(c) for c in codes]
    registry = prefix.registry().lower()
    for name in names:
        at = registry.find(name.lower())
        if at >= 0:
            key = registry.rfind("\n[", 0, at) + 1
            fail(f"the registry still names {name}, in {registry[key:registry.find(']', key) + 1]}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("step")
    parser.add_argument("--state", required=True)
    parser.add_argument("--wine-run", required=True)
    parser.add_argument("--msi")
    parser.add_argument("--next")
    parser.add_argument("--rebuilt")
    parser.add_argument("--zip")
    parser.add_argument("--icon")
    parser.add_argument("--version")
    args = parser.parse_args()
    prefix = Prefix(args.state, args.wine_run)
    for name in ("msi", "next", "rebuilt", "zip"):
        path = getattr(args, name)
        if path is not None and not os.path.isfile(path):
            sys.exit(f"no {path}: run make test-package, which builds it")

    if args.step == "setup":
        stop_server(args.state)
        shutil.rmtree(args.state, ignore_errors=True)
        if subprocess.run([args.wine_run, args.state, "--setup"]).returncode != 0:
            # Wine's own output goes to the state's log, not to ours: show its end.
            log = os.path.join(args.state, "daemons.log")
            said = ""
            if os.path.isfile(log):
                with open(log, errors="replace") as f:
                    said = "".join(f.readlines()[-20:])
            sys.exit(f"FAIL: no prefix; the end of {log}:\n{said}" if said else "FAIL: no prefix")
        with open(os.path.join(args.state, "before.files"), "w") as f:
            f.write("\n".join(sorted(prefix.snapshot())) + "\n")
    elif args.step == "teardown":
        stop_server(args.state)
        subprocess.run([args.wine_run, args.state, "--teardown"])
        # 700 MB that the next run makes afresh anyway; the logs stay.
        shutil.rmtree(os.path.join(args.state, "prefix"), ignore_errors=True)
        if os.path.exists(os.path.join(args.state, "prefix.ready")):
            os.remove(os.path.join(args.state, "prefix.ready"))
    else:
        steps = {"install": install, "entry": entry, "upgrade": upgrade, "uninstall": uninstall}
        steps[args.step](prefix, args)
    if failures:
        sys.exit(1)
    print(f"package: msi {args.step} passed")


main()
