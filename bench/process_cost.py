"""Whole-process time and peak memory of the editors on a 4000-line message.

A run starts the editor in the pty, waits until its first screen is complete
(the bytes of a calibration run, which let the program settle), types the
keys of the task at once and ends when the process has ended. Each batch is
several runs of one editor; batches alternate between the editors, and each
figure is the median over the batches' medians, with their min and max.
"""
import os
import statistics
import tempfile

import pty_run
from fixture import TIME

TASKS = {  # name: (keys sent once the screen is there, whether the file must change)
    "open, quit": ("quit", False),
    "open, change a line, save": ("save", True),
}


class FirstScreen:
    """Tells when a run's first screen is complete, from a settled calibration run."""

    def __init__(self, bench, editor, message):
        # The first run may still build compiled configuration; the second is the measure.
        for _ in range(2):
            path = bench.copy(message, "M.TXT")
            with pty_run.Program(editor.argv(path), bench.env) as p:
                first = p.settle(0.3)
                p.send(editor.keys["quit"])
                if p.wait_exit() is None:
                    raise RuntimeError("%s did not quit" % editor.name)
        self.bytes = first
        self.suffix = first[-12:]
        # The header's clock may be a character shorter in a later run.
        self.least = len(first) - 4

    def __call__(self, out):
        return len(out) >= self.least and out.endswith(self.suffix)


def one_run(bench, editor, message, task, screen, prefix=()):
    keys, changes = TASKS[task]
    path = bench.copy(message, "M.TXT")
    with pty_run.Program(list(prefix) + editor.argv(path), bench.env) as p:
        if p.read_until(screen) is None:
            raise RuntimeError("%s: no first screen" % editor.name)
        send = editor.keys[keys] if not changes else editor.keys["delete"] + editor.keys[keys]
        p.send(send)
        if p.wait_exit() is None:
            raise RuntimeError("%s did not end after %r" % (editor.name, send))
        with open(path, "rb") as f, open(message, "rb") as original:
            changed = f.read() != original.read()
        if changed != changes:
            raise RuntimeError("%s: message %s changed" % (editor.name, "not" if changes else ""))
        return p.ended - p.started, p.cpu_seconds()


def timings(bench, editors, message, batches, runs):
    """{task: {editor name: {"wall": [batch medians], "cpu": [...]}}}."""
    screens = {e.name: FirstScreen(bench, e, message) for e in editors}
    for e in editors:  # warm the page cache and the compiled configuration
        for task in TASKS:
            one_run(bench, e, message, task, screens[e.name])
    result = {task: {e.name: {"wall": [], "cpu": []} for e in editors} for task in TASKS}
    for batch in range(batches):
        order = editors if batch % 2 == 0 else editors[::-1]
        for task in TASKS:
            for e in order:
                got = [one_run(bench, e, message, task, screens[e.name]) for _ in range(runs)]
                result[task][e.name]["wall"].append(statistics.median(g[0] for g in got))
                result[task][e.name]["cpu"].append(statistics.median(g[1] for g in got))
    return result


def peak_memory_kb(bench, editor, message, runs=3):
    """Median peak resident set of an open, change and save, as /usr/bin/time reports it."""
    screen = FirstScreen(bench, editor, message)
    peaks = []
    with tempfile.NamedTemporaryFile(dir=bench.tmp) as report:
        for _ in range(runs):
            one_run(bench, editor, message, "open, change a line, save", screen,
                    prefix=(TIME, "-f", "%M", "-o", report.name))
            with open(report.name) as f:
                peaks.append(int(f.read().split()[-1]))
    return statistics.median(peaks)
