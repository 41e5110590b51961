#!/usr/bin/env python3
"""Local storage kept by one run of the engine is there in the next.

    webkit_storage_test.py <path to velmora-webkit-eval>

Two runs of velmora-webkit-eval with the same --data-dir, set up like the
product's persistent website data: the first stores a value and exits at
once, as the product may when the learner closes the window right after
choosing a theme; the second must read it back. Exit status 77 (skip) when
Xvfb is missing.
"""

import subprocess
import sys
import tempfile

SKIP = 77


def evaluate(tool, data_dir, script):
    done = subprocess.run([tool, "--data-dir", data_dir, "/", "-"], input=script,
                          capture_output=True, text=True, timeout=150, check=False)
    if done.returncode != 0:
        raise RuntimeError(done.returncode, done.stderr.strip())
    return done.stdout.strip()


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory(prefix="velmora-storage-") as data_dir:
        try:
            first = evaluate(argv[1], data_dir,
                             'localStorage.setItem("velmora-storage-test", "kept");'
                             'return localStorage.getItem("velmora-storage-test");')
            second = evaluate(argv[1], data_dir,
                              'return localStorage.getItem("velmora-storage-test");')
        except RuntimeError as error:
            status, message = error.args
            if status == SKIP:
                print(f"skipped: {message}")
                return SKIP
            print(f"FAILED: velmora-webkit-eval ended with {status}: {message}")
            return 1
    if first != '"kept"' or second != '"kept"':
        print(f"FAILED: stored {first}, read back {second} in the next run")
        return 1
    print("passed: local storage survived the restart")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
