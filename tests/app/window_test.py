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
  data-folder-taken      a file where the data folder belongs, a file as a
  data-parent-is-file    parent of the data folder, or a file where the cache
  cache-folder-taken     folder belongs: the tutor still opens, says so in
                         one line on standard error, and closes normally
  web-process-crash-reloads
                         killing the page's web process brings the home
                         screen back, and it answers the pointer again
  web-process-crash-twice-shows-message
                         killing it again while the reload starts shows a
                         message in the window; Enter (its Reload button)
                         brings the home screen back
  context-menu-about     the right-click menu's first entry opens the About
                         dialog
  full-screen-key        F11 makes the window full screen (under a window
                         manager, openbox), Escape leaves it so, F11 again
                         restores it; skips without openbox
  rendering-path-named   with VELMORA_DEBUG_RENDERING=1 the tutor names its
                         drawing path in one line: software under Xvfb

Exit status 0 on success, 1 on failure, 77 (skip) when Xvfb is missing. Every
run uses its own X server and home folder, so no user data is touched.
"""

import os
import shutil
import signal
import socket
import subprocess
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
APP_ID = "org.velmora.typing.tutor"
PRODUCT_NAME = "Velmora West Pwo Karen Typing Tutor"
SCREEN = (1280, 1024)
# A card of the home screen, which lifts under the pointer.
CARD = (200, 360)


def check(condition, message):
    if not condition:
        raise xw.Failure(message)


def open_window(run):
    try:
        window = xw.find_window(run.env, timeout=WINDOW_TIMEOUT)
        frame, _ = xw.wait_until_drawn(run.env, window, timeout=DRAWN_TIMEOUT, settle=2.0)
    except xw.Failure as failure:
        status = run.process.poll()
        if status is not None:
            raise xw.Failure(f"the tutor ended with status {status} ({failure})") from failure
        raise
    return window, frame


def product_lines(log_path):
    """The lines the tutor itself wrote ("velmora: ..."), not the toolkit's."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        return [line.rstrip("\n") for line in log if line.startswith("velmora:")]


def wait_for(condition, timeout, message, interval=0.2):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(interval)
    raise xw.Failure(message)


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
        lines = product_lines(run.log_path)
        check(lines == [], f"the tutor wrote {lines} on a normal run")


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


def make_file(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write("not a folder\n")


# Ways the data or cache folder cannot be created: each changes the
# environment the tutor starts in.
def data_folder_taken(env, home):
    make_file(os.path.join(env["XDG_DATA_HOME"], APP_ID))


def data_parent_is_file(env, home):
    make_file(os.path.join(home, "plain-file"))
    env["XDG_DATA_HOME"] = os.path.join(home, "plain-file", "data")


def cache_folder_taken(env, home):
    make_file(os.path.join(env["XDG_CACHE_HOME"], APP_ID))


def opens_without_its_folder(spoil):
    def case(binary, home, artifacts):
        with xw.private_display() as display:
            env = xw.private_environment(display, home)
            spoil(env, home)
            with xw.Product(binary, env, os.path.join(artifacts, "velmora.log")) as run:
                window, frame = open_window(run)
                xw.save_png(env, window, os.path.join(artifacts, "window.png"))
                check(not frame.is_blank(), "the window is blank")
                expect_exit_after(run, window, "ctrl+w")
            lines = product_lines(run.log_path)
            check(len(lines) == 1 and lines[0].startswith("velmora: cannot create the folder "),
                  f"expected one line naming the folder, got {lines}")
    return case


def page_answers_pointer(env, window, still):
    """Whether the page reacts to the pointer: a card lifts under it, so the
    window no longer looks like `still`, the frame taken with the pointer
    away."""
    xw.tool(env, "xdotool", "mousemove", "--window", window, "--sync", "10", "10")
    xw.tool(env, "xdotool", "mousemove", "--window", window, "--sync", *map(str, CARD))
    hovered, _ = xw.wait_until_drawn(env, window, timeout=DRAWN_TIMEOUT, settle=1.0)
    return hovered.fraction_differing(still) > 0.002


def kill_web_process(run, other_than=()):
    pid = xw.wait_for_web_process(run.process.pid, other_than, timeout=WINDOW_TIMEOUT)
    # WebKit itself aborts the program when a web process dies before it has
    # reported back (short read of its PID), so a new process is killed only
    # once its message threads run.
    wait_for(lambda: "EventDispatcher" in xw.thread_names(pid), WINDOW_TIMEOUT,
             f"web process {pid} never started its message threads", interval=0.05)
    os.kill(pid, signal.SIGKILL)
    return pid


def web_process_crash_reloads(binary, home, artifacts):
    with xw.private_display() as display:
        env = xw.private_environment(display, home)
        with xw.Product(binary, env, os.path.join(artifacts, "velmora.log")) as run:
            window, _ = open_window(run)
            xw.tool(env, "xdotool", "mousemove", "--window", window, "--sync", "10", "10")
            still, _ = xw.wait_until_drawn(env, window, timeout=DRAWN_TIMEOUT, settle=1.0)
            check(page_answers_pointer(env, window, still), "the card does not lift under the pointer")
            killed = kill_web_process(run)
            xw.wait_for_web_process(run.process.pid, {killed}, timeout=WINDOW_TIMEOUT)
            # The reloaded page may take a while to draw and to take events.
            wait_for(lambda: page_answers_pointer(env, window, still), DRAWN_TIMEOUT,
                     "after the web process died the page never answered the pointer again")
            xw.save_png(env, window, os.path.join(artifacts, "after-crash.png"))
            expect_exit_after(run, window, "ctrl+w")


def web_process_crash_twice_shows_message(binary, home, artifacts):
    with xw.private_display() as display:
        env = xw.private_environment(display, home)
        with xw.Product(binary, env, os.path.join(artifacts, "velmora.log")) as run:
            window, home_frame = open_window(run)
            first = kill_web_process(run)
            # Within seconds of the reload: too soon to reload again.
            kill_web_process(run, {first})

            def shows_message():
                frame = xw.capture(env, window)
                return not frame.is_blank() and frame.fraction_differing(home_frame) > 0.5

            wait_for(shows_message, DRAWN_TIMEOUT, "no message replaced the dead page")
            xw.save_png(env, window, os.path.join(artifacts, "message.png"))
            # The Reload button has the focus.
            xw.press(env, window, "Return")
            wait_for(lambda: xw.capture(env, window).fraction_differing(home_frame) < 0.02,
                     DRAWN_TIMEOUT, "Reload did not bring the home screen back")
            expect_exit_after(run, window, "ctrl+w")


def mapped_windows(env):
    return {window for window, _, mapped in xw.top_level_windows(env) if mapped}


def context_menu_about(binary, home, artifacts):
    with xw.private_display() as display:
        env = xw.private_environment(display, home)
        with xw.Product(binary, env, os.path.join(artifacts, "velmora.log")) as run:
            window, _ = open_window(run)
            before = mapped_windows(env)
            xw.focus(env, window)
            xw.tool(env, "xdotool", "mousemove", "--window", window, "--sync", "300", "120",
                    "click", "3")
            menus = []
            wait_for(lambda: menus.extend(mapped_windows(env) - before) or menus, WINDOW_TIMEOUT,
                     "no menu opened on a right click")
            xw.save_png(env, "root", os.path.join(artifacts, "menu.png"))
            x, y, width, _ = xw.window_geometry(env, menus[0])
            # The first entry sits at the top of the menu.
            xw.tool(env, "xdotool", "mousemove", "--sync", str(x + width // 2), str(y + 22),
                    "click", "1")
            about = f"About {PRODUCT_NAME}"
            wait_for(lambda: any(name == about and mapped
                                 for _, name, mapped in xw.top_level_windows(env)),
                     WINDOW_TIMEOUT, f"the first menu entry did not open {about!r}")
            xw.save_png(env, "root", os.path.join(artifacts, "about.png"))
            expect_exit_after(run, window, "ctrl+q")


def full_screen_key(binary, home, artifacts):
    manager = shutil.which("openbox")
    if manager is None:
        raise xw.XvfbMissing("openbox not found")
    with xw.private_display() as display:
        env = xw.private_environment(display, home)
        wm = subprocess.Popen([manager, "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        try:
            with xw.Product(binary, env, os.path.join(artifacts, "velmora.log")) as run:
                window, _ = open_window(run)

                def full_screen():
                    state = xw.window_property(env, window, "_NET_WM_STATE")
                    return ("_NET_WM_STATE_FULLSCREEN" in state and
                            xw.window_size(env, window) == SCREEN)

                xw.press(env, window, "F11")
                wait_for(full_screen, WINDOW_TIMEOUT, "F11 did not make the window full screen")
                xw.press(env, window, "Escape")
                time.sleep(2)
                check(full_screen(), "Escape left full screen")
                xw.press(env, window, "F11")
                wait_for(lambda: not full_screen() and xw.window_size(env, window) == (WIDTH, HEIGHT),
                         WINDOW_TIMEOUT, "F11 again did not restore the window")
                expect_exit_after(run, window, "ctrl+w")
        finally:
            wm.terminate()
            wm.wait(timeout=10)


def rendering_path_named(binary, home, artifacts):
    with xw.private_display() as display:
        env = xw.private_environment(display, home)
        env["VELMORA_DEBUG_RENDERING"] = "1"
        with xw.Product(binary, env, os.path.join(artifacts, "velmora.log")) as run:
            window, _ = open_window(run)
            expect_exit_after(run, window, "ctrl+w")
        lines = product_lines(run.log_path)
        # Xvfb offers Mesa's llvmpipe or no OpenGL at all.
        check(len(lines) == 1 and lines[0].startswith("velmora: rendering: software"),
              f"expected one line naming the software path, got {lines}")


CASES = {
    "shows-home-and-closes": shows_home_and_closes,
    "quit-shortcut": quit_shortcut,
    "keyboard-zoom-off": keyboard_zoom_off,
    "theme-persists": theme_persists,
    "data-folder-taken": opens_without_its_folder(data_folder_taken),
    "data-parent-is-file": opens_without_its_folder(data_parent_is_file),
    "cache-folder-taken": opens_without_its_folder(cache_folder_taken),
    "web-process-crash-reloads": web_process_crash_reloads,
    "web-process-crash-twice-shows-message": web_process_crash_twice_shows_message,
    "context-menu-about": context_menu_about,
    "full-screen-key": full_screen_key,
    "rendering-path-named": rendering_path_named,
}


def main(argv):
    if len(argv) != 4 or argv[1] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    case, binary, artifacts = argv[1], argv[2], os.path.join(argv[3], argv[1])
    os.makedirs(artifacts, exist_ok=True)
    # Each run of a case reads only its own output.
    log = os.path.join(artifacts, "velmora.log")
    if os.path.exists(log):
        os.remove(log)
    started = time.monotonic()
    try:
        # WebKit's helper processes may still be leaving when the folder goes.
        with tempfile.TemporaryDirectory(prefix="velmora-window-",
                                         ignore_cleanup_errors=True) as home:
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
