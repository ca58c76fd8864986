"""Load time as the message grows: one line of 100k, 300k and 1M characters,
and 100, 1000 and 4000 lines of 79 characters.

Each size is an open-and-quit of both editors in pairs; the row's ratio is
that of the elapsed times. The load is our processor time (user + system, far
steadier than elapsed time on a busy machine) less that of an open-and-quit of
the empty message run right after it, the median over the pairs; per character
(or per line) it must stay flat: a row fails when its load is more than GROWTH
times what the size before it would give at its rate, plus NOISE_MS. A loader
that copies the rest of the line for every piece grows by the ratio of the
sizes (3 to 4 here); GROWTH leaves room for the memory caches, which make
nano's own time per character grow about 1.9 times from 300k to 1M.
"""
import statistics

import process_cost
from table import paired, ratio

LONG_LINE = (100_000, 300_000, 1_000_000)
LINES = (100, 1000, 4000)
GROWTH = 2.0
NOISE_MS = 0.5


class OpenQuit:
    """Open-and-quit runs of both editors on one message; for ours also the processor
    time it takes beyond an open-and-quit of the empty message run right after it."""

    def __init__(self, bench, message, empty_screen):
        self.loads = []
        screen = process_cost.FirstScreen(bench, bench.ours, message)

        def ours():
            (elapsed, cpu), wrong = process_cost.one_run(bench, bench.ours, message, "open, quit", screen)
            (_, empty), _ = process_cost.one_run(bench, bench.ours, bench.empty, "open, quit", empty_screen)
            if wrong:
                raise process_cost.WrongResult(wrong, elapsed)
            self.loads.append(cpu - empty)
            return elapsed
        self.pairs = paired(ours, process_cost.runner(bench, bench.nano, message, "open, quit"), bench.pairs)
        self.loads = self.loads[-len(self.pairs.a):]  # without the warm-up

    def load(self):
        return max(0.0, statistics.median(self.loads))


def load_rows(bench, table, label, unit, sizes, message_of, goal):
    empty_screen = process_cost.FirstScreen(bench, bench.ours, bench.empty)
    table.section("Load time: %s (open and quit, elapsed ms: median (min–max); load: our processor time "
                  "beyond that of the empty message, median of the pairs)" % label)
    before = None  # (size, load) of the size before
    notes = []
    limit, text = goal
    for n in sizes:
        runs = OpenQuit(bench, message_of(n), empty_screen)
        p = runs.pairs
        load = runs.load()
        work = "%s %ss: load %.2f ms, %.1f ns a %s" % ("{:,}".format(n), unit, load * 1000, load / n * 1e9, unit)
        grew = False
        if before:
            allowed = GROWTH * before[1] * n / before[0] + NOISE_MS / 1000
            grew = load > allowed
            work += " (at most %.2f ms from the size before)" % (allowed * 1000)
        table.add_paired(work, "nano", p, "%s; per %s ≤ %.1f × the size before + %.1f ms"
                         % (text, unit, GROWTH, NOISE_MS), lambda r: r <= limit and not grew)
        notes.append("%s: %.2f ms (nano %.2f ms)" % ("{:,}".format(n), statistics.median(p.a) * 1000,
                                                      statistics.median(p.b) * 1000))
        before = (n, load)
    table.note("Load time, " + label, "Open and quit, elapsed, medians of %d pairs: %s." % (bench.pairs, "; ".join(notes)))


def long_line(bench, n):
    return bench.write("LINE%d.TXT" % n, [bench.prose(n)])


def lines(bench, n):
    return bench.write("LINES%d.TXT" % n, bench.justified_lines(n))


def rows(bench, table):
    load_rows(bench, table, "one line", "character", LONG_LINE, lambda n: long_line(bench, n),
              (2.0, "≤ 2 × nano"))
    load_rows(bench, table, "lines of 79 characters", "line", LINES, lambda n: lines(bench, n),
              (1.0, "≤ nano"))
    # Peak memory of the longest line: the buffer shows 4000 lines of it, the
    # rest is kept as bytes for the save.
    longest = long_line(bench, LONG_LINE[-1])
    peak = {e.name: process_cost.peak_memory_kb(bench, e, longest) for e in (bench.ours, bench.nano)}
    table.section("Peak memory (KB, /usr/bin/time %M; open, change a line, save; median of 3)")
    table.add("one line of %s characters" % "{:,}".format(LONG_LINE[-1]), "nano", peak["darividi"], peak["nano"],
              ratio(peak["darividi"], peak["nano"]), "2 runs each", "≤ 1.2 × nano",
              peak["darividi"] <= 1.2 * peak["nano"])
