"""What a process tree costs, read from /proc: CPU time and peak memory of the
product's process and everything it started (WebKit's network and web
processes, and the sandbox processes around them)."""

import os
import time

TICKS = os.sysconf("SC_CLK_TCK")
WEB_PROCESS = "WebKitWebProces"  # the kernel keeps 15 characters of a name


def _stat_fields(pid):
    """Fields of /proc/<pid>/stat after the name (state is [0], ppid [1])."""
    with open(f"/proc/{pid}/stat", encoding="ascii", errors="replace") as stat:
        text = stat.read()
    return text[text.rindex(")") + 2:].split()


def descendants(root):
    """`root` and every living process below it."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                children.setdefault(int(_stat_fields(entry)[1]), []).append(int(entry))
            except (OSError, ValueError, IndexError):
                pass  # ended while the list was read
    tree, queue = [], [root]
    while queue:
        pid = queue.pop()
        tree.append(pid)
        queue.extend(children.get(pid, []))
    return tree


def name(pid):
    try:
        with open(f"/proc/{pid}/comm", encoding="utf-8", errors="replace") as comm:
            return comm.read().strip()
    except OSError:
        return ""


def web_process(root):
    """The pid of the WebKit web process below `root`, or None."""
    return next((pid for pid in descendants(root) if name(pid) == WEB_PROCESS), None)


def cpu_seconds(pid):
    """User plus system CPU time of all threads of `pid`, in seconds."""
    fields = _stat_fields(pid)
    return (int(fields[11]) + int(fields[12])) / TICKS


def peak_memory(pid):
    """VmHWM (peak resident memory) of `pid` in bytes; 0 when gone."""
    try:
        with open(f"/proc/{pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) * 1024
    except OSError:
        pass
    return 0


def wait_gone(pids, timeout):
    """Waits until none of `pids` lives; True when they all ended in time."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if not any(os.path.exists(f"/proc/{pid}") for pid in pids):
            return True
        time.sleep(0.05)
    return False
