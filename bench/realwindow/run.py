#!/usr/bin/env python3
"""Real-window benchmark: the tutor against the floor, under Xvfb.

    bench/realwindow/run.py [pairs] [--tutor PATH] [--floor PATH]

Default: 5 pairs, build/src/host/velmora and build/bench/floor/velmora-floor.

The floor is the bare GTK 4 + WebKitGTK program of bench/floor, showing its
tiny page (start-up figures) or its echo page, which only echoes a key into a
span (key figures). Both programs run in the same kind of window, 800 x 600 on
an 800 x 600 private X screen, each run with its own home and XDG folders, so
a fresh start has no website data and no shader cache. Every figure is taken
in pairs, tutor and floor one after the other, the order swapped from pair to
pair; a ratio is the median of the pairs' ratios.

Per pair:
  1. fresh start (new data folder): first paint, the moment the window first
     shows more than one colour; the home screen complete, the first moment
     of the picture that then stays for 2 s; web-process CPU time up to that
     moment; peak memory (VmHWM) of the whole process tree and of the web
     process, after the home screen;
  2. returning start (the same data folder again): first paint; the tutor
     then opens Learn Typing and types the key-row drill lines, the floor
     shows its echo page and gets the same keys;
  3. the tutor opens the normal game and starts it: web-process CPU while it
     runs with no key pressed, then key presses alternating a wrong key and
     Backspace (each changes the text box's border and its help line); the
     echo page gets the same keys.

Key press to screen change: the key leaves through the XTest extension and
the clock starts as it is sent; a small region of the screen where the press
shows (the exercise text, the game's text box, the echo's span) is read back
every few milliseconds until it differs from its picture before the press.
Before timing, each region is checked to stay still without a key, so only
the press can change it; after each press the region must settle for 0.3 s
before the next. Web-process CPU per key press is the CPU time over the
presses less what the same screen uses idle over as long, per press.

Needs Xvfb, xdotool and ImageMagick (for finding and closing the window).
"""

import argparse
import os
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "app"))
sys.path.insert(0, os.path.join(ROOT, "bench", "support"))
import xwindow as xw  # noqa: E402
import processes as proc  # noqa: E402
import xscreen  # noqa: E402
from figures import report_figure  # noqa: E402

WIDTH, HEIGHT = 800, 600
FLOOR_TITLE = "Velmora floor"
START_TIMEOUT = 180
SETTLE = 2.0
POLL = 0.002
KEY_SETTLE = 0.3
KEY_TIMEOUT = 10
# Rows of the screen read while a window starts: every 25 px, full width. Any
# page content crosses one of them; reading the whole screen would take the
# X server tens of milliseconds each time.
ROWS = [(0, y, WIDTH, 1) for y in range(12, HEIGHT, 25)]

# Where things are on the tutor's screens at 800 x 600 (client coordinates).
HOME_LEARN_CARD = (207, 383)
HOME_GAMES_CARD = (593, 383)
LEARN_MENU_LEARN_CARD = (207, 330)
GAMES_MENU_NORMAL_CARD = (208, 180)
NORMAL_START_BUTTON = (697, 41)
LEARN_TEXT = (40, 140, 720, 45)        # the exercise text
NORMAL_TEXT_BOX = (40, 490, 720, 70)   # the game's text box and help line
ECHO_SPAN = (40, 30, 400, 50)          # the echo page's line

# The beginner level's first three exercises: the key-row drills, one output
# of each key, separated by spaces (X key names).
DRILL_ROWS = [
    ["f", "j", "d", "k", "s", "l", "a", "semicolon", "g", "h"],
    ["r", "u", "e", "i", "w", "o", "q", "p", "t", "y"],
    ["v", "m", "c", "comma", "x", "period", "z", "slash", "b", "n"],
]
GAME_PRESSES = 20
GAME_IDLE = 10.0
KEY_IDLE = 3.0


def drill_keys(row):
    keys = []
    for key in row:
        keys += [key, "space"]
    return keys[:-1]


class Failure(Exception):
    pass


class Run:
    """One start of a program in the window, with the figures of its start."""

    def __init__(self, binary, args, env, screen, log, title):
        self.screen, self.env, self.title = screen, env, title
        self.product = xw.Product(binary, env, log, args)
        self.window = None
        self.first_paint = self.complete = self.start_cpu = None
        self.web = None

    def wait_started(self):
        """Polls the screen rows until the picture has settled."""
        started = self.product.started
        final, final_at, cpu_at_final = None, None, None
        web_cpu = None
        deadline = started + START_TIMEOUT
        while time.monotonic() < deadline:
            taken = time.monotonic()
            picture = b"".join(self.screen.grab(*row) for row in ROWS)
            if self.web is None:
                self.web = proc.web_process(self.product.process.pid)
            if self.web is not None:
                web_cpu = proc.cpu_seconds(self.web)
            blank = xscreen.is_blank(picture)
            if self.first_paint is None and not blank:
                self.first_paint = taken - started
            if final is None or picture != final or blank:
                final, final_at, cpu_at_final = picture, taken, web_cpu
            elif taken - final_at >= SETTLE:
                self.complete = final_at - started
                self.start_cpu = cpu_at_final
                self.window = xw.find_window(self.env, timeout=60, title=self.title)
                return
            time.sleep(0.02)
        raise Failure(f"the window did not settle within {START_TIMEOUT} s")

    def snapshot(self, what):
        """Saves the screen beside the run's log, for a failure's message."""
        path = f"{os.path.splitext(self.product.log_path)[0]}-{what}.png"
        xw.save_png(self.env, "root", path)
        print(f"screen saved as {path}", file=sys.stderr)

    def memory(self):
        """(peak memory of the whole tree, of the web process), bytes."""
        tree = proc.descendants(self.product.process.pid)
        return sum(proc.peak_memory(pid) for pid in tree), proc.peak_memory(self.web)

    def web_cpu(self):
        return proc.cpu_seconds(self.web)

    def click_to(self, point, region=None):
        """Clicks until the screen (or `region`) changes, then waits for it to settle."""
        watched = [region] if region else ROWS
        before = self._grab(watched)
        for _ in range(3):
            xw.click(self.env, self.window, *point)
            # The pointer leaves, so no hover look stays in the picture.
            xw.tool(self.env, "xdotool", "mousemove", "--window", self.window, "790", "5")
            if self._wait_change(watched, before, 10):
                self._wait_settled(watched, 1.5, 60)
                return
        raise Failure(f"a click at {point} changed nothing")

    def close(self):
        tree = proc.descendants(self.product.process.pid)
        if self.window is not None:
            xw.press(self.env, self.window, "ctrl+w")
        if self.product.wait_exit(30) is None or not proc.wait_gone(tree, 30):
            raise Failure("the program did not end after Ctrl+W")

    def _grab(self, regions):
        return b"".join(self.screen.grab(*r) for r in regions)

    def _wait_change(self, regions, before, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self._grab(regions) != before:
                return True
            time.sleep(0.02)
        return False

    def _wait_settled(self, regions, settle, timeout):
        deadline = time.monotonic() + timeout
        last, since = None, time.monotonic()
        while time.monotonic() < deadline:
            now = self._grab(regions)
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= settle:
                return last
            time.sleep(0.02)
        raise Failure("the screen did not settle")

    def key_figures(self, region, keys, untimed_after=None):
        """Times each key of `keys` to the change of `region`; returns
        (latencies in s, web-process CPU per press in s, idle CPU in % of a core).
        `untimed_after`: {index: key} pressed (untimed) after that press."""
        xw.focus(self.env, self.window)
        codes = {key: self.screen.keycode(key) for key in set(keys) | set((untimed_after or {}).values())}
        # A screen still loading (the word list, the font) may change once more: wait for a
        # still spell as long as the idle measurement.
        for _ in range(10):
            still = self._wait_settled([region], 1.0, 60)
            idle_from, idle_cpu = time.monotonic(), self.web_cpu()
            time.sleep(KEY_IDLE)
            if self._grab([region]) == still:
                break
        else:
            self.snapshot("moving")
            raise Failure(f"region {region} changes without a key")
        idle_rate = (self.web_cpu() - idle_cpu) / (time.monotonic() - idle_from)

        latencies = []
        began, cpu = time.monotonic(), self.web_cpu()
        before = still
        for index, key in enumerate(keys):
            sent = self.screen.press(codes[key])
            while True:
                taken = time.monotonic()
                if self.screen.grab(*region) != before:
                    break
                if taken - sent > KEY_TIMEOUT:
                    self.snapshot("unchanged")
                    raise Failure(f"key {key!r} (press {index + 1}) changed nothing in {region}")
                time.sleep(POLL)
            latencies.append(taken - sent)
            before = self._wait_settled([region], KEY_SETTLE, 60)
            if untimed_after and index in untimed_after:
                self.screen.press(codes[untimed_after[index]])
                self._wait_change([region], before, KEY_TIMEOUT)
                before = self._wait_settled([region], 1.0, 60)
        elapsed = time.monotonic() - began
        per_press = (self.web_cpu() - cpu - idle_rate * elapsed) / len(keys)
        return latencies, per_press, 100 * idle_rate


def learn_sequence():
    """The drill keys, and Return after each completed line (untimed)."""
    keys, returns = [], {}
    for row in DRILL_ROWS:
        keys += drill_keys(row)
        returns[len(keys) - 1] = "Return"
    del returns[len(keys) - 1]
    return keys, returns


def game_sequence():
    return ["x", "BackSpace"] * (GAME_PRESSES // 2)


class Bench:
    def __init__(self, tutor, floor, display, workdir, logs):
        self.tutor, self.floor = tutor, floor
        self.display, self.workdir, self.logs = display, workdir, logs
        self.screen = xscreen.Screen(display)
        self.tiny = os.path.join(ROOT, "bench", "floor", "tiny.html")
        self.echo = os.path.join(ROOT, "bench", "floor", "echo.html")

    def start(self, who, home, page=None):
        env = xw.private_environment(self.display, home)
        log = os.path.join(self.logs, f"{who}.log")
        if who == "tutor":
            run = Run(self.tutor, (), env, self.screen, log, xw.TITLE)
        else:
            run = Run(self.floor, (page,), env, self.screen, log, FLOOR_TITLE)
        run.wait_started()
        return run

    def fresh(self, who, home):
        run = self.start(who, home, self.tiny)
        try:
            tree, web = run.memory()
            return {"first paint": run.first_paint, "complete": run.complete,
                    "start cpu": run.start_cpu, "tree memory": tree, "web memory": web}
        finally:
            run.close()

    def returning(self, who, home):
        run = self.start(who, home, self.tiny)
        try:
            figures = {"returning paint": run.first_paint}
            if who == "tutor":
                keys, returns = learn_sequence()
                run.click_to(HOME_LEARN_CARD)
                run.click_to(LEARN_MENU_LEARN_CARD)
                lat, cpu, _ = run.key_figures(LEARN_TEXT, keys, returns)
                figures.update({"learn key": statistics.median(lat), "learn key cpu": cpu})
            return figures
        finally:
            run.close()

    def keys(self, who, home):
        if who == "tutor":
            run = self.start(who, home)
            try:
                run.click_to(HOME_GAMES_CARD)
                run.click_to(GAMES_MENU_NORMAL_CARD)
                run.click_to(NORMAL_START_BUTTON, NORMAL_TEXT_BOX)
                lat, cpu, _ = run.key_figures(NORMAL_TEXT_BOX, game_sequence())
                # A fresh game (the button restarts it), so the clock runs all the while.
                xw.click(run.env, run.window, *NORMAL_START_BUTTON)
                xw.tool(run.env, "xdotool", "mousemove", "--window", run.window, "790", "5")
                time.sleep(2.0)
                began, idle_cpu = time.monotonic(), run.web_cpu()
                time.sleep(GAME_IDLE)
                idle = 100 * (run.web_cpu() - idle_cpu) / (time.monotonic() - began)
                return {"game idle": idle, "game key": statistics.median(lat), "game key cpu": cpu}
            finally:
                run.close()
        run = self.start(who, home, self.echo)
        try:
            keys, _ = learn_sequence()
            lat, cpu, _ = run.key_figures(ECHO_SPAN, keys)
            game, game_cpu, _ = run.key_figures(ECHO_SPAN, game_sequence())
            return {"learn key": statistics.median(lat), "learn key cpu": cpu,
                    "game key": statistics.median(game), "game key cpu": game_cpu}
        finally:
            run.close()


def pair(bench, number):
    order = ["tutor", "floor"] if number % 2 else ["floor", "tutor"]
    homes = {who: tempfile.mkdtemp(prefix=f"{who}-", dir=bench.workdir) for who in order}
    figures = {who: {} for who in order}
    for step in (bench.fresh, bench.returning, bench.keys):
        for who in order:
            taken = step(who, homes[who])
            figures[who].update(taken)
            print(f"  {step.__name__}, {who}: " + ", ".join(f"{k} {v:.3g}" for k, v in taken.items()),
                  flush=True)
    return figures["tutor"], figures["floor"]


# (key, row title, unit, scale, compared with the floor, goal)
ROWS_OUT = [
    ("first paint", "Start, fresh home: first paint", "s", 1, True, {"ratio": 1.2}),
    ("complete", "Start, fresh home: home complete", "s", 1, True, None),
    ("start cpu", "Start, fresh home: web-process CPU", "s", 1, True, {"ratio": 1.5}),
    ("returning paint", "Start, returning: first paint", "s", 1, True, None),
    ("tree memory", "Memory of the process tree (VmHWM)", "MB", 1e-6, True, {"ratio": 1.1}),
    ("web memory", "Memory of the web process (VmHWM)", "MB", 1e-6, True, None),
    ("learn key", "Learn Typing: key press to screen change", "ms", 1e3, True, {"ratio": 1.5}),
    ("learn key cpu", "Learn Typing: web-process CPU per key press", "ms", 1e3, True, None),
    ("game key", "Normal game: key press to screen change", "ms", 1e3, True, {"ratio": 1.5}),
    ("game key cpu", "Normal game: web-process CPU per key press", "ms", 1e3, True, None),
    ("game idle", "Normal game running, no key: web-process CPU", "% of a core", 1, False, {"tutor": 10}),
]


def goal_text(goal, unit):
    if goal is None:
        return ""
    if "ratio" in goal:
        return f"<= {goal['ratio']} x"
    return f"< {goal['tutor']} {unit}"


def summarise(pairs):
    print()
    print(f"{'figure (real window, medians of pairs)':<48} {'tutor':>10} {'floor':>10} {'ratio':>7}  goal")
    for key, title, unit, scale, compared, goal in ROWS_OUT:
        tutor = statistics.median(t[key] for t, _ in pairs) * scale
        if not compared:
            print(f"{title:<48} {tutor:>10.1f} {'-':>10} {'-':>7}  {goal_text(goal, unit)}   ({unit})")
            report_figure(title, tutor, None, unit, None, goal)
            continue
        floor = statistics.median(f[key] for _, f in pairs) * scale
        ratio = statistics.median(t[key] / f[key] for t, f in pairs if f[key] > 0)
        print(f"{title:<48} {tutor:>10.2f} {floor:>10.2f} {ratio:>7.2f}  {goal_text(goal, unit)}   ({unit})")
        report_figure(title, tutor, floor, unit, ratio, goal)
    print("floor: the bare program (bench/floor) with its tiny page; key figures against its echo page")
    print(f"load average while measuring: {' '.join(f'{x:.2f}' for x in os.getloadavg())}"
          f" on {os.cpu_count()} CPUs")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pairs", nargs="?", type=int, default=5)
    parser.add_argument("--tutor", default=os.path.join(ROOT, "build", "src", "host", "velmora"))
    parser.add_argument("--floor", default=os.path.join(ROOT, "build", "bench", "floor", "velmora-floor"))
    parser.add_argument("--logs", help="keep the programs' output and failure screenshots here")
    options = parser.parse_args(argv[1:])
    for binary in (options.tutor, options.floor):
        if not os.access(binary, os.X_OK):
            print(f"no executable at {binary}; build first", file=sys.stderr)
            return 2
    pairs = []
    try:
        with tempfile.TemporaryDirectory(prefix="velmora-realwindow-") as workdir, \
                xw.private_display(WIDTH, HEIGHT) as display:
            logs = options.logs or workdir
            os.makedirs(logs, exist_ok=True)
            bench = Bench(options.tutor, options.floor, display, workdir, logs)
            for number in range(1, options.pairs + 1):
                print(f"pair {number} of {options.pairs}:", flush=True)
                pairs.append(pair(bench, number))
    except xw.XvfbMissing as missing:
        print(f"skipped: {missing}")
        return 77
    except (xw.Failure, Failure) as failure:
        print(f"failed: {failure}")
        return 1
    summarise(pairs)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
