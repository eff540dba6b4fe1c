#!/usr/bin/python3
# Prints the text of a message box the program shows, read through the
# accessibility bus (AT-SPI) as a screen reader would read it: the labels of
# the shown window titled TITLE that has an OK button, one per line. Waits up
# to SECONDS (20) for it; exits 1 when none comes.
#   tools/box-text.py TITLE [SECONDS]
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def nodes(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from nodes(child)


def box_text(title):
    desktop = Atspi.get_desktop(0)
    for a in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(a)
        if app is None:
            continue
        for w in range(app.get_child_count()):
            window = app.get_child_at_index(w)
            if window is None or window.get_name() != title:
                continue
            inside = list(nodes(window))
            # A progress box carries the same title, with Cancel instead.
            if not any(n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == "OK"
                       for n in inside):
                continue
            labels = [n.get_name() for n in inside
                      if n.get_role() == Atspi.Role.LABEL and n.get_name()]
            if labels:
                return "\n".join(labels)
    return None


title = sys.argv[1]
deadline = time.time() + float(sys.argv[2] if len(sys.argv) > 2 else 20)
while time.time() < deadline:
    try:
        text = box_text(title)
    except gi.repository.GLib.Error:
        text = None  # a window went away while it was read
    if text is not None:
        print(text)
        sys.exit(0)
    time.sleep(0.2)
sys.exit(1)
