"""Whole-process time and peak memory of the editors.

A run starts the editor in the pty, waits until its first screen is complete
(the bytes of a calibration run, which let the program settle), types the
keys of the task at once and ends when the process has ended. Every run
checks its result: after a quit the message file is unchanged, after a save
it holds exactly the expected bytes.
"""
import statistics
import tempfile

import fixture
import pty_run
from fixture import TIME
from table import WrongResult, paired, ratio


class FirstScreen:
    """Tells when a run's first screen is complete, from a settled calibration run."""

    def __init__(self, bench, editor, message, answers=True):
        # The first run may still build compiled configuration; the second is the measure.
        for _ in range(2):
            path = bench.copy(message, "M.TXT")
            with pty_run.Program(editor.argv(path), bench.env, answers=answers) as p:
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


def delete_first(data):
    """The message after Delete at the start of line 1."""
    return data[1:]


TASKS = {  # name: (keys once the screen is there, the file expected afterwards from the original)
    "open, quit": (("quit",), lambda data: data),
    "open, change a line, save": (("delete", "save"), delete_first),
}


def one_run(bench, editor, message, task, screen, prefix=()):
    """((elapsed s, processor s), None) of one run, or the times and what was wrong with the file."""
    keys, expect = TASKS[task]
    path = bench.copy(message, "M.TXT")
    with pty_run.Program(list(prefix) + editor.argv(path), bench.env) as p:
        if p.read_until(screen) is None:
            raise RuntimeError("%s: no first screen" % editor.name)
        p.send(b"".join(editor.keys[k] for k in keys))
        if p.wait_exit() is None:
            raise RuntimeError("%s did not end after %s" % (editor.name, task))
        with open(path, "rb") as f, open(message, "rb") as original:
            got, want = f.read(), expect(original.read())
        took = p.ended - p.started, p.cpu_seconds()
    if got == want:
        return took, None
    return took, ("%s left %d bytes in %d lines, expected %d bytes in %d lines"
                  % (editor.name, len(got), got.count(b"\n"), len(want), want.count(b"\n")))


def runner(bench, editor, message, task, screen=None, what=0):
    """A function for table.paired: one run, its elapsed (what=0) or processor (1) seconds."""
    screen = screen or FirstScreen(bench, editor, message)

    def run():
        took, wrong = one_run(bench, editor, message, task, screen)
        if wrong:
            raise WrongResult(wrong, took[what])
        return took[what]
    return run


def peak_memory_kb(bench, editor, message, runs=3):
    """Median peak resident set of an open, change and save, as /usr/bin/time reports it."""
    screen = FirstScreen(bench, editor, message)
    peaks = []
    with tempfile.NamedTemporaryFile(dir=bench.tmp) as report:
        for _ in range(runs):
            # The save's result is judged by the timed rows.
            one_run(bench, editor, message, "open, change a line, save", screen,
                    prefix=(TIME, "-f", "%M", "-o", report.name))
            with open(report.name) as f:
                peaks.append(int(f.read().split()[-1]))
    return statistics.median(peaks)


def rows(bench, table):
    message = bench.big
    table.section("Whole process, %d-line message of %d-character lines (ms: median (min–max))"
                  % (fixture.BIG_LINES, fixture.WIDTH))
    for task in TASKS:
        screens = {e.name: FirstScreen(bench, e, message) for e in (bench.ours, bench.nano)}
        for what, label, goal in ((0, "elapsed", (lambda r: r < 0.5, "< 0.5")),
                                  (1, "processor time", (lambda r: r < 1, "< 1"))):
            p = paired(runner(bench, bench.ours, message, task, screens["darividi"], what),
                       runner(bench, bench.nano, message, task, screens["nano"], what), bench.pairs)
            table.add_paired("%s, %s" % (task.capitalize(), label), "nano", p, goal[1], goal[0])
    # The start alone: an empty message, so what is left is what every start reads and sets up.
    screens = {e.name: FirstScreen(bench, e, bench.empty) for e in (bench.ours, bench.nano)}
    p = paired(runner(bench, bench.ours, bench.empty, "open, quit", screens["darividi"], 1),
               runner(bench, bench.nano, bench.empty, "open, quit", screens["nano"], 1), bench.pairs)
    table.add_paired("Open, quit an empty message, processor time", "nano", p, "≤ 0.7", lambda r: r <= 0.7)
    peak = {e.name: peak_memory_kb(bench, e, message) for e in (bench.ours, bench.nano)}
    table.section("Peak memory (KB, /usr/bin/time %M; open, change a line, save; median of 3)")
    table.add("%d-line message" % fixture.BIG_LINES, "nano", peak["darividi"], peak["nano"],
              ratio(peak["darividi"], peak["nano"]), "2 runs each", "< nano", peak["darividi"] < peak["nano"])
    table.note("Whole process", (
        "Each run starts the editor on a fresh copy of the %d-line message, sends the keys as soon as "
        "the first screen is complete (known from two calibration runs of each editor, which also warm "
        "the page cache, before the warm-up pair) and ends when the process has ended; after a save the file must "
        "hold exactly the original bytes less the first character (Delete at the start of line 1), "
        "after a quit exactly the original. Peak memory: %d KB against nano's %d KB."
        % (fixture.BIG_LINES, peak["darividi"], peak["nano"])))
