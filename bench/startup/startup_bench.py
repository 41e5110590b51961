#!/usr/bin/env python3
"""Start-up benchmark: time from process start until the home document has
finished loading in the window, under Xvfb; median of 10 runs.

    bench/startup/startup_bench.py [path to velmora] [runs]

Default executable: build/src/host/velmora; default runs: 10.

Method. Nothing may change the product's behaviour from outside (no switch,
no variable, no log), so "finished loading" is observed on the screen. The
private Xvfb screen is exactly 800 x 600, the window's size, so the window
fills it and a screenshot of the whole screen is a screenshot of the window.
The clock starts just before the process is spawned. Screenshots are taken
back to back (ImageMagick `import`) until the picture has stayed the same
for 3 seconds; the load time of the run is when the first screenshot showing
that final picture was taken. Pictures are compared exactly, pixel for pixel.
The resolution is one screenshot interval (printed), and the figure includes
the start of the web process and the page's own first render, as a learner
sees it. Each run then closes the window with Ctrl+W.

Two earlier moments are printed beside it for comparison: the window
appearing (first screenshot that is not all black) and the first picture
with more than one colour (the page starting to draw). All runs share one
private home folder, so from the second run on, website data exists as it
does for a returning learner.
"""

import os
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "app"))
import xwindow as xw  # noqa: E402  (shared with the real-window tests)

SETTLE = 3.0
TIMEOUT = 120


def one_run(binary, env, log_path):
    """Returns (appeared, first drawn, finished, mean screenshot interval)."""
    appeared = drawn = None
    final, final_at = None, None
    shots = []
    with xw.Product(binary, env, log_path) as run:
        started = run.started
        deadline = started + TIMEOUT
        while time.monotonic() < deadline:
            taken = time.monotonic()
            frame = xw.capture(env, "root")
            shots.append(taken)
            if appeared is None and frame.rgb.count(0) != len(frame.rgb):
                appeared = taken - started
            if drawn is None and appeared is not None and not frame.is_blank():
                drawn = taken - started
            if final is None or frame.rgb != final.rgb or frame.is_blank():
                final, final_at = frame, taken
            elif taken - final_at >= SETTLE:
                break
        else:
            raise xw.Failure(f"the window did not settle within {TIMEOUT} s")
        window = xw.find_window(env, timeout=60)
        xw.press(env, window, "ctrl+w")
        if run.wait_exit(30) != 0:
            raise xw.Failure("the window did not close cleanly")
    intervals = [b - a for a, b in zip(shots, shots[1:])]
    return appeared, drawn, final_at - started, statistics.mean(intervals)


def main(argv):
    root = os.path.normpath(os.path.join(HERE, "..", ".."))
    binary = argv[1] if len(argv) > 1 else os.path.join(root, "build", "src", "host", "velmora")
    runs = int(argv[2]) if len(argv) > 2 else 10
    if not os.access(binary, os.X_OK):
        print(f"no executable at {binary}; build first", file=sys.stderr)
        return 2
    results = []
    try:
        with tempfile.TemporaryDirectory(prefix="velmora-bench-") as home, \
                xw.private_display(800, 600) as display:
            env = xw.private_environment(display, home)
            for number in range(1, runs + 1):
                result = one_run(binary, env, os.path.join(home, "velmora.log"))
                results.append(result)
                appeared, drawn, finished, interval = result
                print(f"run {number:2}: window {appeared:6.2f} s   first drawn {drawn:6.2f} s"
                      f"   home loaded {finished:6.2f} s   (screenshot every {interval:.2f} s)")
    except xw.XvfbMissing as missing:
        print(f"skipped: {missing}")
        return 77
    except xw.Failure as failure:
        print(f"failed: {failure}")
        return 1
    median = [statistics.median(column) for column in zip(*results)]
    print(f"median of {runs}: window {median[0]:.2f} s, first drawn {median[1]:.2f} s, "
          f"home document loaded {median[2]:.2f} s (resolution {median[3]:.2f} s)")
    print(f"load average while measuring: {' '.join(f'{x:.2f}' for x in os.getloadavg())} "
          f"on {os.cpu_count()} CPUs")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
