"""Orca's words that differ between its releases, in one table that the speech cases read,
chosen by the release that runs here: what it says of a push button, and how its debug
log names the object that took its focus and that object's role.

Each row holds from its release on, until the next row's; a release older than the first
row is refused, as its words were never seen.
"""
import re

from orca import orca_platform

kByRelease = {
    # Debian 12: "OK push button"; "ORCA: Changing locusOfFocus from [frame | Form1] to
    # [push button | OK]. Notify: True".
    43: {
        "push_button": "push button",
        "push_button_role": "push button",
        "focus_log": r"ORCA: Changing locusOfFocus from .* to \[(.*?) \| (.*?)\]\. Notify",
        "box_pace": 0,
    },
    # Debian 13: "OK button"; "FOCUS MANAGER: Changing locus of focus from [frame: 'Form1']
    # to [button: 'OK']. Notify: True" (a nameless object without its colon).
    48: {
        "push_button": "button",
        "push_button_role": "button",
        "focus_log": r"FOCUS MANAGER: Changing locus of focus from .* to \[([^]:]*?)(?:: '(.*?)')?\]\. Notify",
        # Orca 48 keeps what it read of an object by the object's address and forgets it
        # only every 2 s: a box whose objects take the address of one freed just before
        # is read with that one's description, an empty one or another box's number
        # (seen in WebKit, with Orca patched to log it). A listener who hears a box out
        # before the next is never that fast; the walk goes at such a pace.
        "box_pace": 2.5,
    },
}


def release(version=None):
    """Orca's major release, from the Orca that the cases run."""
    return int((version or orca_platform.version).split(".")[0])


def words(version=None):
    """The row of the table for this Orca (or the version given)."""
    major = release(version)
    known = [r for r in sorted(kByRelease) if r <= major]
    if not known:
        raise SystemExit(f"Orca {major}: no words known for a release before {min(kByRelease)}")
    return kByRelease[known[-1]]


kWords = words()
# The object Orca's focus went to, spoken or not, from a line of its log: (role, name).
kFocusLog = re.compile(kWords["focus_log"])
# What Orca calls a push button as it speaks it, after its caption.
kPushButton = kWords["push_button"]
# What Orca says as a page starts and ends loading, alike in every release.
kLoadingStart = "Loading."
kLoadingEnd = "Finished loading"
# What its log says as it takes a page's load as complete, said or not, alike in every
# release. Orca 48 ignores an event of the kind it had from the same program less than
# 0.1 s before ("Ignoring object:state-changed:busy due to multiple instances in short
# time"), and Chromium ends its busy state 2 ms after it starts it: Orca then says
# "Loading. Please wait." and never "Finished loading", yet takes the page as loaded when
# its load-complete comes.
kLoadCompleteLog = "WEB: Updating loading state and resetting live regions"
# The least time between a box heard or dismissed and the next key that opens one.
kBoxPace = kWords["box_pace"]
# The role of a push button as its log names it.
kPushButtonRole = kWords["push_button_role"]
