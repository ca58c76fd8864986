#!/usr/bin/python3
"""The editor measured against the programs a caller's host would pick instead.

Runs every section of bench/ in one go and writes one table: the work, the
program it is compared with (GNU nano for the editor, hunspell for the spell
checker), both figures, their paired ratio, the warm-ups and a verdict
against the goal of the row; then notes written from the same run's figures.

  /usr/bin/python3 bench/run.py                      print the table
  /usr/bin/python3 bench/run.py --results FILE       also write it to FILE (Markdown)
  /usr/bin/python3 bench/run.py --only NAME ...      run only the named sections

Uses the laid-out home in build/home (make home) or DARIVIDI_HOME. PAIRS sets
the number of timed pairs of a row (default 15).
"""
import argparse
import datetime
import os
import platform
import signal
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import caller_line  # noqa: E402
import fixture  # noqa: E402
import idle_cost  # noqa: E402
import process_cost  # noqa: E402
import recall  # noqa: E402
import scaling  # noqa: E402
import screen_bytes  # noqa: E402
import spell_bench  # noqa: E402
import spell_pass  # noqa: E402
import start_probe  # noqa: E402
import undo_cost  # noqa: E402
import window_bytes  # noqa: E402
from table import Table  # noqa: E402

SECTION_LIMIT = 300  # seconds

# Every section: a name for --only and a function rows(bench, table) that
# measures and adds its rows (and notes) to the table. A new section is one
# more entry here.
SECTIONS = [
    ("bytes", screen_bytes.rows),
    ("window", window_bytes.rows),
    ("process", process_cost.rows),
    ("probe", start_probe.rows),
    ("scaling", scaling.rows),
    ("idle", idle_cost.rows),
    ("caller", caller_line.rows),
    ("spell", spell_bench.rows),
    ("spellpass", spell_pass.rows),
    ("recall", recall.rows),
    ("undo", undo_cost.rows),
]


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


class SectionTimeout(Exception):
    pass


def run_section(name, rows, bench, table):
    """Runs one section; one that fails or takes longer than SECTION_LIMIT s leaves a
    failed row instead of ending the run, so that RESULTS.md is always written."""
    def alarm(signum, frame):
        raise SectionTimeout("took longer than %d s" % SECTION_LIMIT)
    started = time.time()
    previous = signal.signal(signal.SIGALRM, alarm)
    signal.alarm(SECTION_LIMIT)
    try:
        rows(bench, table)
    except Exception as e:  # noqa: BLE001 - any fault of a section is reported in its row
        traceback.print_exc()
        table.section("Section %s" % name)
        table.add("The section did not finish: %s: %s" % (type(e).__name__, e), "—", "—", "—", "", "—",
                  "finishes", False)
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGALRM, previous)
    print("%s: %.0f s" % (name, time.time() - started), file=sys.stderr)


def measure(only):
    table = Table()
    with tempfile.TemporaryDirectory(prefix="dv-bench-") as tmp:
        bench = fixture.Bench(tmp)
        os.chdir(bench.work)  # both editors start from the same working directory
        try:
            for name, rows in SECTIONS:
                if not only or name in only:
                    run_section(name, rows, bench, table)
        finally:
            os.chdir(fixture.ROOT)
    return table


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--results", help="also write the table and notes to this Markdown file")
    parser.add_argument("--only", nargs="*", choices=[n for n, _ in SECTIONS], help="sections to run")
    args = parser.parse_args()
    fixture.install_packages()
    started = time.time()
    table = measure(args.only)
    took = time.time() - started
    print(table.markdown())
    print("\n%s; %.0f s" % (machine(), took))
    if args.results:
        write_results(args.results, table, took)


def write_results(path, table, took):
    verdicts = table.verdicts()
    missed = sum(1 for v in verdicts if v != "met")
    with open(path, "w") as f:
        f.write("# Benchmark results\n\n")
        f.write("Measured %s on %s, in %.0f s.\n\n" % (datetime.date.today().isoformat(), machine(), took))
        f.write("Written by `make bench` (bench/run.py --results bench/RESULTS.md); every figure below, "
                "the notes included, comes from that one run. %d rows have a goal: %d met, %d not.\n\n"
                % (len(verdicts), len(verdicts) - missed, missed))
        f.write(table.markdown() + "\n\n## Notes\n\n" + table.notes_markdown() + "\n")


if __name__ == "__main__":
    main()
