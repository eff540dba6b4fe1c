#!/usr/bin/env python3
"""Starts a program and times it until its window, found by exact title, is
mapped on the X display in DISPLAY; then gives it SETTLE seconds to paint, ends
it (unless it ended by itself) and reports its peak memory.

    launch_to_window.py TITLE SETTLE TIMEOUT PROGRAM [ARGS...]

Prints one line "MILLISECONDS PEAK_KB" and exits 0, or a reason and exits 1.

One X connection listens for every top-level window being mapped, so the time
is taken when the map happens; polling with a new X client each time (as
`xdotool search --sync` does, every half second) is far too coarse here.
The peak memory is the child's maximum resident set (ru_maxrss of wait4, the
same figure as VmHWM), so it is right whether the program is ended or quits.
"""

import ctypes
import ctypes.util
import os
import select
import signal
import sys
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


def load_xlib():
    name = ctypes.util.find_library("X11") or "libX11.so.6"
    xlib = ctypes.CDLL(name)
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    xlib.XPending.argtypes = [ctypes.c_void_p]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    xlib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xlib.XSetErrorHandler.restype = ctypes.c_void_p
    xlib.XSetErrorHandler.argtypes = [ERROR_HANDLER]
    return xlib


# A window may be gone by the time its name is asked for; libX11's default
# handler would end the launcher for that.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ERROR_HANDLER(lambda display, error: 0)


def window_name(xlib, display, window):
    name = ctypes.c_char_p()
    if not xlib.XFetchName(display, window, ctypes.byref(name)) or not name.value:
        return None
    text = name.value.decode("utf-8", "replace")
    xlib.XFree(name)
    return text


def main():
    if len(sys.argv) < 5:
        print(__doc__.strip().splitlines()[3].strip(), file=sys.stderr)
        return 2
    title, settle, timeout, command = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), sys.argv[4:]

    xlib = load_xlib()
    xlib.XSetErrorHandler(ignore_errors)
    display = xlib.XOpenDisplay(None)
    if not display:
        print("cannot open the X display", os.environ.get("DISPLAY", ""))
        return 1
    xlib.XSelectInput(display, xlib.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    xlib.XSync(display, 0)
    fd = xlib.XConnectionNumber(display)

    start = time.monotonic()
    pid = os.posix_spawnp(command[0], command, os.environ,
                          file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
                                        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)])
    ended = None  # (status, rusage) once reaped; reaping here keeps the rusage

    def reap(flags):
        nonlocal ended
        if ended is None:
            reaped, status, usage = os.wait4(pid, flags)
            if reaped == pid:
                ended = (status, usage)
        return ended is not None

    shown = None
    event = XEvent()
    while shown is None:
        left = start + timeout - time.monotonic()
        if left <= 0 or reap(os.WNOHANG):
            break
        select.select([fd], [], [], min(left, 0.05))
        while xlib.XPending(display):
            xlib.XNextEvent(display, ctypes.byref(event))
            if event.type == MAP_NOTIFY and window_name(xlib, display, event.xmap.window) == title:
                shown = time.monotonic()
                break

    if shown is not None:
        deadline = time.monotonic() + settle
        while time.monotonic() < deadline and not reap(os.WNOHANG):
            time.sleep(0.01)
    if not reap(os.WNOHANG):
        os.kill(pid, signal.SIGTERM)
        reap(0)
    if shown is None:
        print(f"no window titled '{title}' was mapped within {timeout:g} s")
        return 1
    usage = ended[1]
    print(f"{(shown - start) * 1000:.1f} {usage.ru_maxrss}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
