"""Figures for the summary table of bench/run-all (the twin of figures.mjs):
when run-all runs a benchmark it names a file in VELMORA_BENCH_FIGURES, and
each figure the benchmark reports is added to it as one JSON line. Run alone,
a benchmark only prints."""

import json
import os


def report_figure(figure, tutor, floor=None, unit="", ratio=None, goal=None):
    """One row: the tutor's figure, the floor it is compared with (or None),
    their ratio (tutor / floor unless given) and the goal: {"ratio": limit}
    (the ratio at most the limit) or {"tutor": limit} (the figure below it),
    with "text" to word it otherwise."""
    path = os.environ.get("VELMORA_BENCH_FIGURES")
    if not path:
        return
    if ratio is None and floor:
        ratio = tutor / floor
    row = {"figure": figure, "tutor": tutor, "floor": floor, "unit": unit,
           "ratio": ratio, "goal": goal}
    with open(path, "a", encoding="utf-8") as out:
        out.write(json.dumps(row) + "\n")
