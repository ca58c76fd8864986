"""What the undo history costs: typing speed on a long message, and peak
memory after many changes.

  typing  - 2000 keys typed at the top of a 3960-line message (lines of words,
            a letter typed and taken back with Backspace on each line, Enter
            after each), then saved; the whole process, paired with nano. Our
            history compares the text once per command that may change it and
            once per run of typed characters, so this is where a per-keystroke
            cost would show.
  memory  - 10,000 changes on a 3998-line message (the most that LINES 4000
            loads): on each line a letter typed
            and taken back with Backspace, twice (four steps), then the cursor
            moved down to the next line; then saved. Peak resident memory from
            /usr/bin/time, beside nano doing the same (nano keeps an undo
            history too), and beside our own open-change-save of the message.

Both runs check the saved file: it must hold exactly the expected bytes.
"""
import statistics
import tempfile

import process_cost
import pty_run
from fixture import TIME
from table import WrongResult, paired, ratio

TYPED_LINES = 31
WORDS_PER_LINE = 12
MEMORY_LINES = 3998  # the most a buffer of 4000 lines loads (two stay free)
CHANGES = 10_000


def typed_line():
    return " ".join(["word"] * WORDS_PER_LINE)


def typing_keys():
    line = typed_line().encode()
    return (line + b"xy\x7f\x7f\r") * TYPED_LINES


def memory_keys():
    # Four changes a line, so that the cursor never passes the last line
    # (nano would add a line there).
    return (b"x\x7fy\x7f\x1b[B") * (CHANGES // 4)


def run_once(bench, editor, message, keys, expected, screen, prefix=()):
    """Elapsed seconds of one run; raises WrongResult when the file is not as expected."""
    path = bench.copy(message, "U.TXT")
    with pty_run.Program(list(prefix) + editor.argv(path), bench.env) as p:
        if p.read_until(screen) is None:
            raise RuntimeError("%s: no first screen" % editor.name)
        p.send(keys + editor.keys["save"])
        if p.wait_exit(timeout=60.0) is None:
            raise RuntimeError("%s did not end" % editor.name)
        took = p.ended - p.started
    with open(path, "rb") as f:
        got = f.read()
    if got != expected:
        raise WrongResult("%s saved %d bytes, expected %d" % (editor.name, len(got), len(expected)), took)
    return took


def peak_kb(bench, editor, message, keys, expected, runs=3):
    screen = process_cost.FirstScreen(bench, editor, message)
    peaks = []
    with tempfile.NamedTemporaryFile(dir=bench.tmp) as report:
        for _ in range(runs):
            run_once(bench, editor, message, keys, expected, screen,
                     prefix=(TIME, "-f", "%M", "-o", report.name))
            with open(report.name) as f:
                peaks.append(int(f.read().split()[-1]))
    return statistics.median(peaks)


def rows(bench, table):
    # Typing: an empty first line to type on, then the long message's lines.
    long_lines = bench.justified_lines(3960 - 1)
    typing_message = bench.write("TYPING.TXT", [""] + long_lines)
    with open(typing_message, "rb") as f:
        original = f.read()
    typed = (typed_line().encode() + b"\r\n") * TYPED_LINES + original
    keys = typing_keys()
    screens = {e.name: process_cost.FirstScreen(bench, e, typing_message) for e in (bench.ours, bench.nano)}

    def runner(editor):
        return lambda: run_once(bench, editor, typing_message, keys, typed, screens[editor.name])
    table.section("Undo history (ms: median (min–max); KB)")
    p = paired(runner(bench.ours), runner(bench.nano), bench.pairs)
    table.add_paired("Type %d keys at the top of a 3960-line message, then save, elapsed" % len(keys),
                     "nano", p, "≤ 1.25 (nano's pace, within the noise)", lambda r: r <= 1.25)

    # Memory: shorter lines, so that a typed letter never wraps the full buffer.
    lines = [l[:60].rstrip() for l in bench.justified_lines(MEMORY_LINES)]
    memory_message = bench.write("CHANGES.TXT", lines)
    with open(memory_message, "rb") as f:
        unchanged = f.read()
    keys = memory_keys()
    peak = {e.name: peak_kb(bench, e, memory_message, keys, unchanged) for e in (bench.ours, bench.nano)}
    plain = peak_kb(bench, bench.ours, memory_message, b"x\x7f", unchanged)
    table.add("Peak memory after %s changes on a %d-line message" % ("{:,}".format(CHANGES), MEMORY_LINES),
              "nano", peak["darividi"], peak["nano"], ratio(peak["darividi"], peak["nano"]), "1 each",
              "≤ nano", peak["darividi"] <= peak["nano"])
    table.note("Undo history", (
        "Typing: %d keys (%d lines of words, each with two letters typed and taken back) at the top of "
        "a 3960-line message, then saved; the file must hold exactly the typed lines before the original "
        "text. Memory: %s changes (two letters typed and taken back on each line, the cursor moved down "
        "between lines) on a %d-line message, then saved unchanged: %d KB at the peak, against %d KB for the "
        "same message with one change and nano's %d KB: %d bytes a change. A step keeps only what "
        "differs in the lines it changed; the history keeps at most 10 MiB."
        % (len(typing_keys()), TYPED_LINES, "{:,}".format(CHANGES), MEMORY_LINES, peak["darividi"], plain,
           peak["nano"], (peak["darividi"] - plain) * 1024 // CHANGES)))
