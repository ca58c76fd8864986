"""The editor's own spell-check pass on a 40,000-word message, beside hunspell -l.

The message is the prose with typing slips of spell_bench, wrapped at 78.
Ours: the message is open in the pty, the exit menu's C starts the pass, and
every word the pass questions is answered I Y (ignore it for the rest of the
run, so each distinct word is asked once) as soon as its prompt is there. The
pass ends when the editor screen is drawn again. Its time is from C to that
redraw; its bytes are everything written meanwhile. hunspell -l lists the
misspelled words of the same text as a whole process.

The first run, not timed, reads the dialogues off a pyte screen: the words
asked (compared with hunspell's list: both, only one) and where in the byte
stream each dialogue waits for its answer. A timed run answers at those
places, so the driver's own screen parsing (pyte takes longer than the pass)
is not in the time, and must write exactly the bytes of the first run up to
its last dialogue (the redraw after it shows the clock).
"""
import glob
import os
import re
import textwrap
import time

import pyte

import pty_run
import spell_bench
from table import WrongResult, median, paired

PROMPT = "Choice [S]>"
PROMPT_ROW, ANSWER_COLUMN = 7, 13


class DialogueScreen(pyte.Screen):
    """The caller's screen; `words` gets the word of row 4 each time the
    choice prompt's answer is cleared, the last bytes a dialogue sends before
    its key: a clear to the end of the line at column 13 of row 7 (a first
    dialogue's prompt, and every prompt on a terminal that does not move
    text), or a blank written over the old answer and a step back to it."""

    def __init__(self):
        super().__init__(pty_run.COLS, pty_run.ROWS)
        self.words = []

    def _answer_cleared(self):
        if ((self.cursor.x, self.cursor.y) == (ANSWER_COLUMN - 1, PROMPT_ROW - 1)
                and self.display[PROMPT_ROW - 1].startswith(PROMPT)):
            row = self.display[3]
            self.words.append(row[len("Word : "):].rstrip() if row.startswith("Word : ") else "?")

    def erase_in_line(self, how=0, private=False):
        super().erase_in_line(how, private)
        if how == 0:
            self._answer_cleared()

    def backspace(self):
        super().backspace()
        self._answer_cleared()
REDRAWN = b"Title : "  # the editor screen's header, drawn when the pass has ended
WIDTH = 78
# The bytes of this pass, measured with this driver, when every line examined
# had its number written in full with its cursor position and colour (about
# 20 bytes a line).
BYTES_BEFORE = 234_610


def message(bench):
    """(our message file, the same text with LF line ends for hunspell)."""
    lines = textwrap.wrap(" ".join(w for w in spell_bench.slipped_prose() if w.isascii()), WIDTH)
    ours = bench.write("SPELL.TXT", lines)
    theirs = os.path.join(bench.tmp, "spell-lf.txt")
    with open(theirs, "w") as f:
        f.write("\n".join(lines) + "\n")
    return ours, theirs, len(lines)


def forget_ignored(bench, home):
    """Removes a left-over ignore list, which would hide words from the next pass."""
    for where in (bench.work, home, os.path.join(home, "DICT")):
        for path in glob.glob(os.path.join(where, "IGNORE.*")):
            os.remove(path)


def our_pass(bench, path, home, first=None):
    """(seconds, processor seconds, bytes written, [questioned words], [where in those
    bytes each dialogue waited]) of one pass. Given `first`, the (bytes, waits) of the
    first run, the dialogues are known by those places and the run must repeat the bytes."""
    forget_ignored(bench, home)
    with pty_run.Program(bench.ours.argv(path), bench.env) as p:
        p.settle(0.3)
        p.send(b"\x1a")
        p.read_until(lambda out: out.rstrip().endswith(b">"), timeout=5)
        cpu0, start = p.sched()[0], len(p.out)
        began = time.perf_counter()
        p.send(b"C")
        screen = DialogueScreen()
        stream = pyte.ByteStream(screen)
        fed, answered, waits = [start], 0, []

        def asked(out):
            if first:
                return answered < len(first[1]) and len(out) - start >= first[1][answered]
            if len(out) > fed[0]:
                stream.feed(out[fed[0]:])
                fed[0] = len(out)
            return len(screen.words) > answered

        def ready(out):
            return asked(out) or out.find(REDRAWN, start) >= 0
        while True:
            at = p.read_until(ready, 60)
            if at is None:
                raise RuntimeError("the spell pass stalled after %d words" % answered)
            if not asked(p.out):
                ended = at
                break
            waits.append(len(p.out) - start)
            answered += 1
            p.send(b"IY")
        words = screen.words
        p.settle(0.05, first=0.5)
        cpu = (p.sched()[0] - cpu0) / 1e9
        sent = p.out[start:]
        p.send(bench.ours.keys["quit"])
        p.wait_exit()
    forget_ignored(bench, home)
    # Up to the last dialogue's prompt; the redraw after it shows the clock.
    asked_part = waits[-1] if waits else 0
    if first and (waits != first[1] or sent[:asked_part] != first[0][:asked_part]):
        raise WrongResult("the pass wrote other bytes than its first run (%d dialogues, %d bytes; first run %d, %d)"
                          % (len(waits), len(sent), len(first[1]), len(first[0])), ended - began)
    return ended - began, cpu, sent, words, waits


def rows(bench, table):
    ours_path, lf_path, line_count = message(bench)
    home = bench.homes["off"]
    _, _, stream, asked, waits = our_pass(bench, ours_path, home)
    sent = len(stream)
    hs_cmd = ["hunspell", "-d", "en_US", "-l", lf_path]
    hs_list = spell_bench.flagged_words(spell_bench.run(hs_cmd, None)[1])
    both, only_ours, only_hs = spell_bench.compare(asked, hs_list)
    cpu = []

    def ours():
        took, used, _, _, _ = our_pass(bench, ours_path, home, (stream, waits))
        cpu.append(used)
        return took

    def theirs():
        took, out = spell_bench.run(hs_cmd, None)
        if spell_bench.flagged_words(out) != hs_list:
            raise WrongResult("hunspell listed other words than its first run", took)
        return took
    pairs = min(bench.pairs, 7)
    p = paired(ours, theirs, pairs)
    words = sum(len(l.split()) for l in open(lf_path))
    table.section("The editor's spell-check pass (exit menu C, every questioned word answered I Y), "
                  "%d words on %d lines (ms: median (min–max))" % (words, line_count))
    table.add_paired("Whole pass, C to the redraw; distinct words questioned %d, listed by hunspell %d: "
                     "both %d, only ours %d, only hunspell %d"
                     % (len(asked), len({w.lower() for w in hs_list}), len(both), len(only_ours), len(only_hs)),
                     "hunspell -l (whole process)", p, "< 0.5", lambda r: r < 0.5)
    limit = int(0.4 * BYTES_BEFORE)
    table.add("Bytes the pass writes to the terminal (%d lines, %d dialogues; %.0f s at 2400 bit/s)"
              % (line_count, len(asked), sent * 10 / 2400), "—", sent, "—", "", "—",
              "≤ %d (40 %% of the %d it sent when each line's number was written whole)" % (limit, BYTES_BEFORE),
              sent <= limit)
    table.note("Spell-check pass", (
        "Our pass used %.0f ms of processor time (median) for %.0f ms elapsed; hunspell -l took %.0f ms. "
        "The %d bytes of the pass are %.0f a questioned word. Words only our pass questions (first 20 of %d): "
        "%s. Words only hunspell lists (first 20 of %d): %s."
        % (1000 * median(cpu), 1000 * median(p.a), 1000 * median(p.b), sent, sent / max(1, len(asked)), len(only_ours), ", ".join(only_ours[:20]) or "none",
           len(only_hs), ", ".join(only_hs[:20]) or "none")))
