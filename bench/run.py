#!/usr/bin/python3
"""The editor measured against the programs a caller's host would pick instead.

Runs every measure of bench/ in one go and prints one table: our figure, the
other program's (GNU nano for the editor, hunspell for the spell checker),
their ratio and the goal. Not a test: nothing here fails a build.

  /usr/bin/python3 bench/run.py                      print the table
  /usr/bin/python3 bench/run.py --results FILE       also write it to FILE (Markdown)

Uses the laid-out home in build/home (make home) or DARIVIDI_HOME. BATCHES
sets the number of interleaved batches (default 11; spelling uses 9 of them
at most, as its runs are long).
"""
import argparse
import datetime
import os
import platform
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import fixture  # noqa: E402
import idle_cost  # noqa: E402
import process_cost  # noqa: E402
import screen_bytes  # noqa: E402
import spell_bench  # noqa: E402

BATCHES = int(os.environ.get("BATCHES", "11"))
RUNS_PER_BATCH = 5
# A cursor position ("ESC [ rr ; ccH", at most 8 bytes) and one colour change
# as this editor sends it ("ESC [0m ESC [37;40m", 12 bytes).
ROW_ALLOWANCE = 8 + 12


class Table:
    def __init__(self):
        self.rows = []

    def section(self, title):
        self.rows.append(("**%s**" % title, "", "", "", "", ""))

    def add(self, measure, ours, theirs, ratio="", goal="", met=None):
        verdict = "" if met is None else ("met" if met else "**missed**")
        self.rows.append((measure, ours, theirs, ratio, goal, verdict))

    def markdown(self):
        head = ("Measure", "darividi", "nano / hunspell", "ratio", "goal", "")
        lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
        lines += ["| " + " | ".join(r) + " |" for r in self.rows]
        return "\n".join(lines)


def ms_spread(values):
    v = [x * 1000 for x in values]
    return "%.2f (%.2f–%.2f)" % (statistics.median(v), min(v), max(v))


def ratio(ours, theirs):
    return "%.2f" % (ours / theirs) if theirs else ""


def bytes_rows(t, bench):
    t.section("Bytes written to the terminal (80x25, TERM=xterm)")
    first = {}
    for label, message in (("empty message", bench.empty), ("4000-line message", bench.big)):
        n = {e.name: len(process_cost.FirstScreen(bench, e, message).bytes) for e in (bench.ours, bench.nano)}
        first[label] = n
        t.add("First screen, " + label, str(n["darividi"]), str(n["nano"]), ratio(n["darividi"], n["nano"]))
    typed = {e.name: screen_bytes.typing(bench, e) for e in (bench.ours, bench.nano)}
    eol = {k: screen_bytes.median(v["end of line"]) for k, v in typed.items()}
    margin = {k: screen_bytes.median(v["margin"]) for k, v in typed.items()}
    bound = ROW_ALLOWANCE + 1
    t.add("Character typed at the end of a line (median of %d)" % len(typed["darividi"]["end of line"]),
          "%g" % eol["darividi"], "%g" % eol["nano"], ratio(eol["darividi"], eol["nano"]),
          "≤ %d" % bound, eol["darividi"] <= bound)
    t.add("Character typed at the margin, the word moves down (median of %d)"
          % len(typed["darividi"]["margin"]),
          "%g" % margin["darividi"], "%g" % margin["nano"], ratio(margin["darividi"], margin["nano"]))
    pasted = {e.name: screen_bytes.paste(bench, e) for e in (bench.ours, bench.nano)}
    ours, nano = pasted["darividi"], pasted["nano"]
    limit = ours["cells"] + ROW_ALLOWANCE * ours["rows"]
    t.add("Paste of %d characters in one write" % ours["sent"], str(ours["bytes"]), str(nano["bytes"]),
          ratio(ours["bytes"], nano["bytes"]), "≤ %d (cells + %d per row)" % (limit, ROW_ALLOWANCE),
          ours["bytes"] <= limit)
    t.add("Paste: cells changed / rows changed", "%d / %d" % (ours["cells"], ours["rows"]),
          "%d / %d" % (nano["cells"], nano["rows"]))
    t.add("Paste: characters in the saved message", "%d of %d" % (ours["kept"], ours["sent"]),
          "%d of %d" % (nano["kept"], nano["sent"]), "", "all", ours["kept"] == ours["sent"])


def time_rows(t, bench):
    t.section("Whole process, %d-line message of %d-character lines (ms; median of %d batches of %d, "
              "min–max)" % (fixture.BIG_LINES, fixture.WIDTH, BATCHES, RUNS_PER_BATCH))
    got = process_cost.timings(bench, [bench.ours, bench.nano], bench.big, BATCHES, RUNS_PER_BATCH)
    for task, per in got.items():
        ours, nano = per["darividi"], per["nano"]
        r = statistics.median(ours["wall"]) / statistics.median(nano["wall"])
        t.add(task.capitalize() + ", elapsed", ms_spread(ours["wall"]), ms_spread(nano["wall"]),
              "%.2f" % r, "< 0.5", r < 0.5)
        t.add(task.capitalize() + ", processor time", ms_spread(ours["cpu"]), ms_spread(nano["cpu"]),
              ratio(statistics.median(ours["cpu"]), statistics.median(nano["cpu"])))
    t.section("Peak memory (KB, /usr/bin/time %M, open, change a line, save)")
    peak = {e.name: process_cost.peak_memory_kb(bench, e, bench.big) for e in (bench.ours, bench.nano)}
    t.add("%d-line message" % fixture.BIG_LINES, str(peak["darividi"]), str(peak["nano"]),
          ratio(peak["darividi"], peak["nano"]), "< nano", peak["darividi"] < peak["nano"])


def idle_rows(t, bench):
    t.section("Waiting %d s for a key, empty message (processor ms / wake-ups)" % idle_cost.IDLE_SECONDS)
    got = idle_cost.measure(bench)
    nano = got["nano"]

    def show(r):
        return "%.3f / %d" % (r["cpu_ms"], r["wakeups"])
    off, on = got["limits off"], got["limits on"]
    t.add("Idle warning and abort off", show(off), show(nano), "", "0 / 0",
          off["wakeups"] == 0 and off["cpu_ms"] < 0.05)
    t.add("WARNTIME 5 s, ABORTTIME 60 s (one limit due)", show(on), show(nano) + " (no limits)", "",
          "≤ 1 wake-up", on["wakeups"] <= 1)


def spell_rows(t):
    batches = min(BATCHES, 9)
    m = spell_bench.measure(batches)
    t.section("Spelling (ms, whole process; median of %d batches, min–max)" % batches)
    check = {k: v for k, v in m["check"].items()}
    r = statistics.median(check["darividi"]) / statistics.median(check["hunspell"])
    t.add("Check %d words (hunspell -l); misspelled listed: %d / %d"
          % (m["words"], m["flagged"]["darividi"], m["flagged"]["hunspell"]),
          ms_spread(check["darividi"]), ms_spread(check["hunspell"]), "%.2f" % r, "< 0.1", r < 0.1)
    per = m["suggest"]
    ours = statistics.median(per["darividi"]) * 1000
    t.add("Suggestions, per misspelled word of %d (hunspell -a)" % m["slips"], ms_spread(per["darividi"]),
          ms_spread(per["hunspell"]), ratio(ours, statistics.median(per["hunspell"]) * 1000),
          "< 1 ms", ours < 1.0)
    t.add("Start-up with no words", ms_spread(m["start"]["darividi"]), ms_spread(m["start"]["hunspell"]),
          ratio(statistics.median(m["start"]["darividi"]), statistics.median(m["start"]["hunspell"])))


def machine():
    cpu = "unknown"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    nano = subprocess.run([fixture.NANO, "--version"], capture_output=True, text=True).stdout.split("\n")[0]
    hs = subprocess.run(["hunspell", "--version"], capture_output=True, text=True).stdout.split("\n")[0]
    return ("%d processors (nproc), %s; Linux %s; %s; %s"
            % (os.cpu_count(), cpu, platform.release(), nano.strip(), hs.split("(but really ")[-1].rstrip(")")))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--results", help="also write the table to this Markdown file")
    args = parser.parse_args()
    fixture.install_packages()
    started = time.time()
    table = Table()
    with tempfile.TemporaryDirectory(prefix="dv-bench-") as tmp:
        bench = fixture.Bench(tmp)
        os.chdir(bench.work)  # both editors start from the same working directory
        bytes_rows(table, bench)
        time_rows(table, bench)
        idle_rows(table, bench)
        os.chdir(fixture.ROOT)
    spell_rows(table)
    text = table.markdown()
    print(text)
    print("\n%s; %.0f s" % (machine(), time.time() - started))
    if args.results:
        write_results(args.results, text)


NOTES_MARK = "<!-- Everything below this line is kept when the table above is measured again. -->"


def write_results(path, table):
    """Writes the table with the date and the machine; notes after NOTES_MARK are kept."""
    notes = ""
    if os.path.exists(path):
        with open(path) as f:
            old = f.read()
        if NOTES_MARK in old:
            notes = old[old.index(NOTES_MARK) + len(NOTES_MARK):]
    with open(path, "w") as f:
        f.write("# Benchmark results\n\n")
        f.write("Measured %s on %s.\n\n" % (datetime.date.today().isoformat(), machine()))
        f.write("Reproduce with `make bench` (prints the table), or with\n"
                "`make home && /usr/bin/python3 bench/run.py --results bench/RESULTS.md`.\n\n")
        f.write(table + "\n\n" + NOTES_MARK + notes)

if __name__ == "__main__":
    main()
