"""Load time as the message grows: one line of 100k, 300k and 1M characters,
and 100, 1000 and 4000 lines of 79 characters.

Each size is an open-and-quit of both editors in pairs. The load time is the
median open-and-quit less that of the empty message (the program's own start
and end), and per character (or per line) it must stay flat: a row fails when
it grows by more than half over the size before it, allowing
NOISE_MS of measuring noise on the difference.
"""
import statistics

import process_cost
from table import paired

LONG_LINE = (100_000, 300_000, 1_000_000)
LINES = (100, 1000, 4000)
GROWTH = 1.5
NOISE_MS = 0.3


def open_quit(bench, message):
    return {e.name: process_cost.runner(bench, e, message, "open, quit") for e in (bench.ours, bench.nano)}


def load_rows(bench, table, label, unit, sizes, message_of, goal):
    runs = open_quit(bench, bench.empty)
    empty = paired(runs["darividi"], runs["nano"], bench.pairs)
    base = statistics.median(empty.a)
    table.section("Load time: %s (open and quit, ms: median (min–max); empty message %.2f ms, nano %.2f ms)"
                  % (label, base * 1000, statistics.median(empty.b) * 1000))
    before = None
    notes = []
    for n in sizes:
        runs = open_quit(bench, message_of(n))
        p = paired(runs["darividi"], runs["nano"], bench.pairs)
        load = max(0.0, statistics.median(p.a) - base)
        per = load / n
        grew = before is not None and per > GROWTH * before + NOISE_MS / 1000 / n
        limit, text = goal
        work = "%s %ss: load %.2f ms, %.1f ns a %s" % ("{:,}".format(n), unit, load * 1000, per * 1e9, unit)
        if before:
            work += " (%.2f × the size before)" % (per / before)
        table.add_paired(work, "nano", p, "%s; per %s ≤ %.1f × the size before" % (text, unit, GROWTH),
                         lambda r: r <= limit and not grew)
        notes.append("%s: %.2f ms (nano %.2f ms)" % ("{:,}".format(n), statistics.median(p.a) * 1000,
                                                      statistics.median(p.b) * 1000))
        before = per
    table.note("Load time, " + label, "Open and quit, medians of %d pairs: %s." % (bench.pairs, "; ".join(notes)))


def long_line(bench, n):
    return bench.write("LINE%d.TXT" % n, [bench.prose(n)])


def lines(bench, n):
    return bench.write("LINES%d.TXT" % n, bench.justified_lines(n))


def rows(bench, table):
    load_rows(bench, table, "one line", "character", LONG_LINE, lambda n: long_line(bench, n),
              (2.0, "≤ 2 × nano"))
    load_rows(bench, table, "lines of 79 characters", "line", LINES, lambda n: lines(bench, n),
              (1.0, "≤ nano"))
