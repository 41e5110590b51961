#!/usr/bin/env python3
"""Real-window tests of the tutor under a private Xvfb.

    window_test.py <case> <path to the velmora executable> <artifact folder>

Cases:
  shows-home-and-closes  the window titled "Velmora Typing Tutor" opens at
                         800 x 600 with its 32 x 32 icon, draws the home
                         document (a screenshot with more than one colour,
                         saved as window.png), and Ctrl+W ends the process
                         with status 0
  quit-shortcut          Ctrl+Q ends the process with status 0; WebKit's
                         remote-inspector variables open no port
  keyboard-zoom-off      Ctrl+plus, Ctrl+= and Ctrl+minus leave the page as
                         it was
  theme-persists         a click on the theme toggle turns the tutor dark, and
                         the next start with the same data folder comes up dark

Exit status 0 on success, 1 on failure, 77 (skip) when Xvfb is missing. Every
run uses its own X server and home folder, so no user data is touched.
"""

import os
import socket
import sys
import tempfile
import time

import xwindow as xw

SKIP = 77
WIDTH, HEIGHT = 800, 600
# Centre of the round theme toggle: 44 px wide, 16 px from the right and
# bottom edges of the client area.
TOGGLE = (WIDTH - 16 - 22, HEIGHT - 16 - 22)
# Dark overlay over the picture versus near-white: far apart in brightness.
DARKER_BY = 40
# Waits are generous: the machines running the suite may be busy.
WINDOW_TIMEOUT = 90
DRAWN_TIMEOUT = 120
EXIT_TIMEOUT = 30


def check(condition, message):
    if not condition:
        raise xw.Failure(message)


def open_window(run):
    window = xw.find_window(run.env, timeout=WINDOW_TIMEOUT)
    frame, _ = xw.wait_until_drawn(run.env, window, timeout=DRAWN_TIMEOUT, settle=2.0)
    return window, frame


def expect_exit_after(run, window, keys):
    xw.press(run.env, window, keys)
    status = run.wait_exit(EXIT_TIMEOUT)
    check(status is not None, f"{keys} did not end the process within {EXIT_TIMEOUT} s")
    check(status == 0, f"after {keys} the process ended with status {status}")


def shows_home_and_closes(binary, home, artifacts):
    with xw.private_display() as display:
        env = xw.private_environment(display, home)
        with xw.Product(binary, env, os.path.join(artifacts, "velmora.log")) as run:
            window = xw.find_window(env, timeout=WINDOW_TIMEOUT)
            size = xw.window_size(env, window)
            check(size == (WIDTH, HEIGHT), f"window is {size[0]} x {size[1]}, not 800 x 600")
            icon = xw.window_property(env, window, "_NET_WM_ICON")
            check("Icon (32 x 32)" in icon, f"no 32 x 32 window icon: {icon[:80]!r}")
            frame, _ = xw.wait_until_drawn(env, window, timeout=DRAWN_TIMEOUT, settle=2.0)
            xw.save_png(env, "root", os.path.join(artifacts, "window.png"))
            check(not frame.is_blank(), "the window is blank")
            expect_exit_after(run, window, "ctrl+w")


def free_loopback_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def accepts_connections(port):
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.settimeout(5)
        return probe.connect_ex(("127.0.0.1", port)) == 0


def quit_shortcut(binary, home, artifacts):
    with xw.private_display() as display:
        env = xw.private_environment(display, home)
        # WebKit's variables for remote inspection are ignored: no port opens.
        inspector_ports = {name: free_loopback_port()
                           for name in ("WEBKIT_INSPECTOR_SERVER", "WEBKIT_INSPECTOR_HTTP_SERVER")}
        env.update({name: f"127.0.0.1:{port}" for name, port in inspector_ports.items()})
        with xw.Product(binary, env, os.path.join(artifacts, "velmora.log")) as run:
            window, _ = open_window(run)
            for name, port in inspector_ports.items():
                check(not accepts_connections(port), f"{name} opened a remote inspector on {port}")
            expect_exit_after(run, window, "ctrl+q")


def keyboard_zoom_off(binary, home, artifacts):
    with xw.private_display() as display:
        env = xw.private_environment(display, home)
        with xw.Product(binary, env, os.path.join(artifacts, "velmora.log")) as run:
            window, before = open_window(run)
            for keys in (("ctrl+plus", "ctrl+plus"), ("ctrl+equal",), ("ctrl+minus", "ctrl+minus")):
                xw.press(env, window, *keys)
                after, _ = xw.wait_until_drawn(env, window, timeout=DRAWN_TIMEOUT, settle=2.0)
                changed = before.fraction_differing(after)
                if changed > 0.001:
                    xw.save_png(env, window, os.path.join(artifacts, "after-zoom-keys.png"))
                check(changed <= 0.001,
                      f"{' '.join(keys)} changed {changed:.2%} of the window: the page zoomed")
            expect_exit_after(run, window, "ctrl+w")


def theme_persists(binary, home, artifacts):
    with xw.private_display() as display:
        env = xw.private_environment(display, home)
        with xw.Product(binary, env, os.path.join(artifacts, "velmora.log")) as run:
            window, light = open_window(run)
            xw.click(env, window, *TOGGLE)
            # Moving the pointer away keeps the toggle's hover look out of the picture.
            xw.tool(env, "xdotool", "mousemove", "--window", window, "10", "10")
            dark, _ = xw.wait_until_drawn(env, window, timeout=DRAWN_TIMEOUT, settle=2.0)
            xw.save_png(env, window, os.path.join(artifacts, "theme-toggled.png"))
            check(dark.brightness() < light.brightness() - DARKER_BY,
                  f"the toggle did not darken the window (brightness {light.brightness():.0f}"
                  f" before, {dark.brightness():.0f} after)")
            expect_exit_after(run, window, "ctrl+w")
        with xw.Product(binary, env, os.path.join(artifacts, "velmora.log")) as run:
            window, restarted = open_window(run)
            xw.save_png(env, window, os.path.join(artifacts, "theme-restarted.png"))
            check(restarted.brightness() < light.brightness() - DARKER_BY,
                  f"after a restart the tutor is light again (brightness "
                  f"{restarted.brightness():.0f}, light {light.brightness():.0f})")
            expect_exit_after(run, window, "ctrl+w")


CASES = {
    "shows-home-and-closes": shows_home_and_closes,
    "quit-shortcut": quit_shortcut,
    "keyboard-zoom-off": keyboard_zoom_off,
    "theme-persists": theme_persists,
}


def main(argv):
    if len(argv) != 4 or argv[1] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    case, binary, artifacts = argv[1], argv[2], os.path.join(argv[3], argv[1])
    os.makedirs(artifacts, exist_ok=True)
    started = time.monotonic()
    try:
        with tempfile.TemporaryDirectory(prefix="velmora-window-") as home:
            CASES[case](binary, home, artifacts)
    except xw.XvfbMissing as missing:
        print(f"skipped: {missing}")
        return SKIP
    except xw.Failure as failure:
        print(f"FAILED {case}: {failure} (log and screenshots in {artifacts})")
        return 1
    print(f"passed {case} in {time.monotonic() - started:.1f} s (screenshots in {artifacts})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
