"""Drives the tutor's real window under a private X server.

Shared by the real-window tests (window_test.py) and the real-window
benchmarks (bench/startup, bench/realwindow). Uses only the Python standard
library and the X tools the project installs: Xvfb, xdotool, xwininfo, xprop
and ImageMagick's `import`.

Every X server started here is private: Xvfb picks the first free display
itself (-displayfd), and the product runs with its own HOME and XDG folders,
so nothing of the user's session or data is touched.
"""

import contextlib
import os
import select
import shutil
import subprocess
import time

TITLE = "Velmora Typing Tutor"
# Bounds for one step, generous because a busy machine can stall a screenshot
# for many seconds; every caller's overall wait is bounded as well.
XVFB_START_TIMEOUT = 30
TOOL_TIMEOUT = 60


class XvfbMissing(Exception):
    """Xvfb is not installed; callers skip rather than fail."""


class Failure(Exception):
    """A check of the window failed; the message says which."""


@contextlib.contextmanager
def private_display(width=1280, height=1024):
    """Starts Xvfb on a free display number and yields it as ":N"."""
    xvfb = shutil.which("Xvfb")
    if xvfb is None:
        raise XvfbMissing("Xvfb not found")
    ready_read, ready_write = os.pipe()
    server = subprocess.Popen(
        # -noreset: the server would otherwise reset, refusing connections
        # for a moment, each time its last client (the product) leaves.
        [xvfb, "-displayfd", str(ready_write), "-screen", "0",
         f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(ready_write,), stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    os.close(ready_write)
    try:
        number = b""
        deadline = time.monotonic() + XVFB_START_TIMEOUT
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([ready_read], [], [], left)[0]:
                raise Failure(f"Xvfb did not start within {XVFB_START_TIMEOUT} s")
            chunk = os.read(ready_read, 16)
            if not chunk:
                raise Failure("Xvfb ended before it was ready")
            number += chunk
        yield ":" + number.decode().strip()
    finally:
        os.close(ready_read)
        server.terminate()
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


def private_environment(display, home):
    """The environment for the product and the X tools: the private display
    and a private home with its own XDG folders (data, cache, config)."""
    runtime = os.path.join(home, "runtime")
    for folder in ("data", "cache", "config"):
        os.makedirs(os.path.join(home, folder), exist_ok=True)
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env = dict(os.environ)
    # The tutor's one diagnostic switch is set only by the tests that need it.
    for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "VELMORA_DEBUG_RENDERING"):
        env.pop(name, None)
    env.update(
        DISPLAY=display,
        GDK_BACKEND="x11",
        HOME=home,
        XDG_DATA_HOME=os.path.join(home, "data"),
        XDG_CACHE_HOME=os.path.join(home, "cache"),
        XDG_CONFIG_HOME=os.path.join(home, "config"),
        XDG_RUNTIME_DIR=runtime,
        # No session bus: nothing is launched for one, and no instance of the
        # user's session can be reached.
        DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(runtime, "no-bus"),
    )
    return env


class Product:
    """One run of the product executable; its output goes to a log file."""

    def __init__(self, binary, env, log_path, args=()):
        self.env = env
        self.log_path = log_path
        self._log = open(log_path, "ab")
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            [binary, *args], env=env, stdin=subprocess.DEVNULL, stdout=self._log,
            stderr=self._log)

    def wait_exit(self, timeout):
        """The exit status, or None if still running after `timeout` s."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._log.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


def web_processes(pid):
    """PIDs of the WebKit web processes started by process `pid` (at any
    depth: the sandbox puts launchers in between). Only this run's own
    processes are found, never another program's."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat:
                fields = stat.read()
        except OSError:
            continue
        # "pid (comm) state ppid ...": comm may hold spaces and parentheses.
        name = fields[fields.index("(") + 1:fields.rindex(")")]
        parent = int(fields[fields.rindex(")") + 2:].split()[1])
        children.setdefault(parent, []).append((int(entry), name))
    found, waiting = [], [pid]
    while waiting:
        for child, name in children.get(waiting.pop(), []):
            if name.startswith("WebKitWebProces"):
                found.append(child)
            waiting.append(child)
    return found


def thread_names(pid):
    """The names of process `pid`'s threads (empty once it has ended)."""
    names = set()
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/comm", encoding="utf-8", errors="replace") as comm:
                names.add(comm.read().strip())
    except OSError:
        pass
    return names


def wait_for_web_process(pid, other_than=(), timeout=60):
    """The PID of a web process of `pid` that is not in `other_than`, once
    there is one."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        fresh = [p for p in web_processes(pid) if p not in other_than]
        if fresh:
            return fresh[0]
        time.sleep(0.05)
    raise Failure(f"no new web process within {timeout} s")


def top_level_windows(env):
    """(id, name, mapped) of every named top-level window."""
    out = tool(env, "xwininfo", "-root", "-children").decode()
    windows = []
    for line in out.splitlines():
        parts = line.strip().split(" ", 1)
        if len(parts) == 2 and parts[0].startswith("0x") and parts[1].startswith('"'):
            name = parts[1][1:parts[1].index('"', 1)]
            state = tool(env, "xwininfo", "-id", parts[0]).decode()
            windows.append((parts[0], name, "IsViewable" in state))
    return windows


def window_geometry(env, window):
    """(x, y, width, height) of a window on the screen."""
    info = tool(env, "xwininfo", "-id", window).decode()
    fields = dict(line.strip().split(":", 1) for line in info.splitlines()
                  if ":" in line)
    return tuple(int(fields[name]) for name in
                 ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def tool(env, *args, timeout=TOOL_TIMEOUT):
    """Runs an X tool and returns its standard output."""
    try:
        done = subprocess.run(list(args), env=env, capture_output=True,
                              timeout=timeout, check=False)
    except subprocess.TimeoutExpired as error:
        raise Failure(f"{args[0]} took longer than {timeout} s") from error
    except FileNotFoundError as error:
        raise Failure(f"{args[0]} is not installed") from error
    if done.returncode != 0:
        raise Failure(f"{' '.join(args)} failed: {done.stderr.decode().strip()}")
    return done.stdout


def find_window(env, timeout=30, title=TITLE):
    """The id of the visible window titled exactly `title`."""
    out = tool(env, "xdotool", "search", "--sync", "--onlyvisible", "--name",
               f"^{title}$", timeout=timeout)
    ids = out.split()
    if not ids:
        raise Failure(f"no window titled {title!r}")
    return ids[0].decode()


def window_size(env, window):
    """(width, height) of the window's client area."""
    info = tool(env, "xwininfo", "-id", window).decode()
    fields = dict(line.strip().split(":", 1) for line in info.splitlines()
                  if line.strip().startswith(("Width:", "Height:")))
    return int(fields["Width"]), int(fields["Height"])


def window_property(env, window, name):
    return tool(env, "xprop", "-id", window, name).decode()


class Frame:
    """One screenshot as 8-bit RGB."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def is_blank(self):
        """True when every pixel has the same colour."""
        return self.rgb == self.rgb[:3] * (self.width * self.height)

    def brightness(self):
        """Mean channel value, 0 (black) to 255 (white)."""
        return sum(self.rgb) / len(self.rgb)

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.rgb[at:at + 3])

    def fraction_differing(self, other):
        """Share of pixels whose colour differs between two same-size frames."""
        if (self.width, self.height) != (other.width, other.height):
            return 1.0
        pixels = self.width * self.height
        differing = sum(1 for i in range(0, 3 * pixels, 3)
                        if self.rgb[i:i + 3] != other.rgb[i:i + 3])
        return differing / pixels


def capture(env, window):
    """A screenshot of the window (or of "root", the whole screen)."""
    ppm = tool(env, "import", "-window", window, "-depth", "8", "ppm:-")
    # Binary PPM: "P6", width, height, maximum value, one white-space byte.
    fields, at = [], 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        start = at
        while not ppm[at:at + 1].isspace():
            at += 1
        fields.append(ppm[start:at])
    if fields[0] != b"P6" or fields[3] != b"255":
        raise Failure("unexpected screenshot format")
    width, height = int(fields[1]), int(fields[2])
    return Frame(width, height, ppm[at + 1:at + 1 + 3 * width * height])


def save_png(env, window, path):
    tool(env, "import", "-window", window, path)


def wait_until_drawn(env, window, timeout=30, settle=1.0, interval=0.05):
    """Polls screenshots until the window shows a non-blank picture that has
    not changed for `settle` seconds. Returns (frame, seconds): the final
    frame and the monotonic time of the first capture that showed it."""
    deadline = time.monotonic() + timeout
    last, first_seen = None, None
    while time.monotonic() < deadline:
        taken = time.monotonic()
        frame = capture(env, window)
        if frame.is_blank() or last is None or frame.rgb != last.rgb:
            last, first_seen = frame, taken
        elif taken - first_seen >= settle:
            return last, first_seen
        time.sleep(interval)
    raise Failure(f"the window showed no settled, non-blank picture within {timeout} s")


def focus(env, window):
    # There is no window manager: focus is given to the window directly.
    tool(env, "xdotool", "windowfocus", "--sync", window)


def press(env, window, *keys):
    """Presses key chords (xdotool names, e.g. "ctrl+w") in the window."""
    focus(env, window)
    tool(env, "xdotool", "key", "--clearmodifiers", "--delay", "50", *keys)


def click(env, window, x, y):
    """Clicks at (x, y) of the window's client area."""
    tool(env, "xdotool", "mousemove", "--window", window, "--sync", str(x),
         str(y), "click", "1")
