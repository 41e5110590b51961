#!/usr/bin/env python3
"""What the run and test commands build.

    scripts_test.py <source folder>

scripts/run.sh must build only the tutor's target before opening it, and
scripts/test.sh everything before running the tests. Both run here in a copy
of scripts/ with stand-ins: an install step that does nothing, and `cmake`,
`ctest` and the tutor itself recording how they were called.
"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile

RECORDER = """#!/bin/sh
echo "$(basename "$0") $*" >> "{log}"
"""


def executable(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


def calls(source, script):
    """The commands `script` ran, one line each ("cmake --build build ...")."""
    with tempfile.TemporaryDirectory(prefix="velmora-scripts-") as tree:
        log = os.path.join(tree, "calls.log")
        shutil.copytree(os.path.join(source, "scripts"), os.path.join(tree, "scripts"))
        executable(os.path.join(tree, "scripts", "install-deps.sh"), "#!/bin/sh\n")
        tools = os.path.join(tree, "tools")
        for name in ("cmake", "ctest"):
            executable(os.path.join(tools, name), RECORDER.format(log=log))
        executable(os.path.join(tree, "build", "src", "host", "velmora"), RECORDER.format(log=log))
        env = dict(os.environ, PATH=tools + os.pathsep + os.environ["PATH"])
        subprocess.run([os.path.join(tree, "scripts", script)], env=env, check=True,
                       stdout=subprocess.DEVNULL, timeout=60)
        with open(log, encoding="utf-8") as recorded:
            return [line.strip() for line in recorded]


def builds(lines):
    return [line.split() for line in lines if line.startswith("cmake --build")]


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    problems = []
    run = calls(argv[1], "run.sh")
    run_builds = builds(run)
    if len(run_builds) != 1 or "--target" not in run_builds[0] or \
            run_builds[0][run_builds[0].index("--target") + 1:] != ["velmora"]:
        problems.append(f"run.sh built {run_builds}, not only the target velmora")
    if not run or run[-1] != "velmora":
        problems.append(f"run.sh did not open the tutor last: {run}")
    test_builds = builds(calls(argv[1], "test.sh"))
    if len(test_builds) != 1 or "--target" in test_builds[0]:
        problems.append(f"test.sh built {test_builds}, not everything")
    for problem in problems:
        print("FAILED:", problem)
    if not problems:
        print("passed: run.sh builds the tutor only, test.sh builds everything")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
