"""Bytes of the window updates a caller pays for most: paging, deleting a line,
a word typed at the start of a long paragraph and a character typed at the
end of a line, with TERM=xterm and ansi and for telnet callers naming either.

Each editor runs in its own pty on the same message; a key is sent alone once
the answer to the one before has settled, and its answer is every byte
written until the output is quiet again. The screens (pyte) before and after
check that the work was done: the deleted line is gone and the next one stands
in its place, paging reached the message's last line, the typed word stands
at the start of the paragraph.
"""
import textwrap

import pty_run
import redraw_study
from screen_bytes import Screen
from table import median, ratio

KEY_QUIET = 0.02
# The telnet callers: the name each announces (TERMINAL-TYPE) and the TERM
# nano gets for the same terminal.
TELNET = {"XTERM": "xterm", "ANSI": "ansi"}
# What the plain update (the bytes every ANSI terminal gets) sent before the
# terminal's abilities were used, measured on this message with this driver:
# an ANSI caller must get exactly these bytes still.
PLAIN_BEFORE = {"page": 1634, "per line": 109, "top": 1634, "middle": 781, "word": 528, "char": 8}
PAGE_LIMIT = 400
WORD = "many "
PARAGRAPH_CHARS = 2000
TYPED_CHARS = 60


def telnet_answer(name, rows=pty_run.ROWS, cols=pty_run.COLS):
    """A telnet client's answer to our greeting: it names its terminal and
    reports its window size."""
    iac, sb, se, will, ttype, naws = 255, 250, 240, 251, 24, 31
    return (bytes([iac, will, ttype, iac, sb, ttype, 0]) + name.encode() + bytes([iac, se]) +
            bytes([iac, will, naws, iac, sb, naws, 0, cols, 0, rows, iac, se]))


class Session:
    """One editor in its pty with the screen its output draws; `telnet`: ours
    speaks telnet on the pty (a caller on the standard streams) to a client
    that announces that terminal name."""

    def __init__(self, editor, path, env, telnet=None):
        self.editor = editor
        telnet = telnet if editor.name == "darividi" else None
        self.program = pty_run.Program(editor.argv(path, wrap=True), dict(env, DARIVIDI_TELNET="1") if telnet else env)
        self.screen = Screen()
        if telnet:
            self.screen.feed(self.program.settle(0.05, first=1.0))  # the greeting
            self.program.send(telnet_answer(telnet))
        self.screen.feed(self.program.settle(0.3))

    def key(self, name_or_bytes, quiet=KEY_QUIET):
        """Sends one key (a name of editor.keys or bytes); the answer's bytes."""
        data = self.editor.keys.get(name_or_bytes, name_or_bytes) if isinstance(name_or_bytes, str) \
            else name_or_bytes
        self.program.send(data)
        answer = self.program.settle(quiet, first=1.0)
        self.screen.feed(answer)
        return answer

    def close(self):
        self.program.send(self.editor.keys["discard"])
        self.program.wait_exit()
        self.program.close()


def message_lines(path):
    with open(path, "rb") as f:
        return [l.decode("latin-1") for l in f.read().split(b"\r\n")[:-1]]


def paging(bench, editor, env, telnet=None):
    """Bytes of every PageDown that changed the screen, from line 1 to the end;
    what went wrong, if anything; the redraw study of the first press."""
    lines = message_lines(bench.full)
    s = Session(editor, bench.copy(bench.full, "W.TXT"), env, telnet)
    try:
        got, study = [], None
        for _ in range(PAGE_LIMIT):
            before, start = s.screen.cells(), len(s.program.out)
            answer = s.key("pagedown")
            if s.screen.cells() == before:
                break
            if not got:
                study = redraw_study.shifted(s.program.out[:start], before, s.screen.screen, answer)
            got.append(len(answer))
        shown = [r.rstrip() for r in s.screen.cells()]
        problem = None if lines[-1].rstrip() in shown else \
            "%s never showed the message's last line" % editor.name
        return got, problem, study
    finally:
        s.close()


def delete_line(bench, editor, env, down, telnet=None):
    """(bytes, study) of deleting the line `down` lines below the window's top."""
    lines = message_lines(bench.full)
    s = Session(editor, bench.copy(bench.full, "W.TXT"), env, telnet)
    try:
        for _ in range(down):
            s.key("down")
        before, start = s.screen.cells(), len(s.program.out)
        row = s.screen.cursor()[1]
        answer = s.key("deleteline")
        after = s.screen.cells()
        problem = None
        if after[row].rstrip() != lines[down + 1].rstrip():
            problem = "%s shows %r where line %d should move up" % (editor.name, after[row][:20], down + 2)
        study = redraw_study.shifted(s.program.out[:start], before, s.screen.screen, answer)
        return len(answer), problem, study
    finally:
        s.close()


def paragraph_word(bench, editor, env, telnet=None):
    """Bytes of WORD typed a character at a time at the start of a paragraph of
    PARAGRAPH_CHARS characters: ours gets it as a paste (it wraps the paragraph
    as it comes), nano as the same prose already wrapped into lines."""
    text = bench.prose(PARAGRAPH_CHARS)
    if editor.name == "darividi":
        s = Session(editor, bench.copy(bench.empty, "W.TXT"), env, telnet)
        s.program.send(text)
        s.screen.feed(s.program.settle(0.3, first=2.0))
        s.key("texttop")
        s.key("home")
    else:
        s = Session(editor, bench.write("W.TXT", textwrap.wrap(text, 79)), env)
    try:
        top = s.screen.cursor()[1]
        total = sum(len(s.key(ch)) for ch in WORD)
        first = s.screen.cells()[top]
        problem = None if first.startswith(WORD + text[:10]) else \
            "%s shows %r at the paragraph's start" % (editor.name, first[:20])
        return total, problem
    finally:
        s.close()


def typed_at_line_end(bench, editor, env, telnet=None):
    """Bytes of each character of prose typed into an empty message that went
    where the cursor stood and moved it one column on (typed at a line's end)."""
    s = Session(editor, bench.copy(bench.empty, "W.TXT"), env, telnet)
    try:
        got = []
        for ch in bench.prose(TYPED_CHARS):
            x, y = s.screen.cursor()
            answer = s.key(ch.encode())
            if s.screen.cursor() == (x + 1, y) and s.screen.cells()[y][x] == ch:
                got.append(len(answer))
        return got
    finally:
        s.close()


def line_time(ours, theirs):
    """What the bytes take a caller at 2400 bit/s (240 bytes a second)."""
    return "; at 2400 bit/s %.1f s against %.1f s" % (ours / 240, theirs / 240)


def term_rows(bench, table, term, study, telnet=None):
    """The rows of one terminal (TERM=term, or a telnet caller announcing
    `telnet` while nano has TERM=term); the figures the notes quote."""
    env = bench.term(term)
    moving = term == "xterm"
    count = len(message_lines(bench.full))
    table.section("Window updates, bytes (80x25, %s)" % (
        "a telnet caller announcing \"%s\"; nano with TERM=%s" % (telnet, term) if telnet else "TERM=" + term))

    def goal(ours, nano, key, most=None):
        """Moving terminals: at most nano's (and `most`); ANSI ones: exactly the bytes before."""
        if not moving:
            return "= %s (the bytes before)" % PLAIN_BEFORE[key], ours == PLAIN_BEFORE[key]
        if most is not None:
            return "≤ nano and ≤ %d" % most, ours <= nano and ours <= most
        return "≤ nano", ours <= nano
    pages = {e.name: paging(bench, e, env, telnet) for e in (bench.ours, bench.nano)}
    (ours, wrong, shift), (theirs, _, _) = pages["darividi"], pages["nano"]
    if moving and not telnet:
        study["First PageDown"] = (ours[0], theirs[0], shift)
    page, nano_page = median(ours), median(theirs)
    table.add("PageDown from line 1 to the end of a %d-line message: bytes per press (median; presses: ours %d, "
              "nano %d%s)" % (count, len(ours), len(theirs), line_time(page, nano_page)), "nano",
              "%g" % page, "%g" % nano_page, ratio(page, nano_page), "—", *goal(page, nano_page, "page"))
    per_line = {k: sum(v[0]) / count for k, v in pages.items()}
    shown = round(per_line["darividi"])
    text, met = goal(shown if not moving else per_line["darividi"], per_line["nano"], "per line")
    table.add("The same, bytes per message line paged through", "nano", "%.0f" % per_line["darividi"],
              "%.0f" % per_line["nano"], ratio(per_line["darividi"], per_line["nano"]), "—", text, met,
              [wrong] if wrong else ())
    for label, down in (("top", 0), ("middle", 10)):
        got = {e.name: delete_line(bench, e, env, down, telnet) for e in (bench.ours, bench.nano)}
        (n, wrong, shift), (nano_n, nano_wrong, _) = got["darividi"], got["nano"]
        table.add("Delete the line at the %s of a full window (^Y / nano ^K%s)" % (label, line_time(n, nano_n)),
                  "nano", n, nano_n, ratio(n, nano_n), "—", *goal(n, nano_n, label, 120),
                  [w for w in (wrong, nano_wrong) if w])
        if moving and not telnet:
            study["Delete the line at the %s" % label] = (n, nano_n, shift)
    typed = {e.name: paragraph_word(bench, e, env, telnet) for e in (bench.ours, bench.nano)}
    (n, wrong), (nano_n, nano_wrong) = typed["darividi"], typed["nano"]
    text, met = ("≤ 1.2 × nano", n <= 1.2 * nano_n) if moving else goal(n, nano_n, "word")
    table.add("Word \"%s\" typed at the start of a %d-character paragraph (sum of %d keys%s)"
              % (WORD.strip(), PARAGRAPH_CHARS, len(WORD), line_time(n, nano_n)), "nano -b --fill=79", n, nano_n,
              ratio(n, nano_n), "—", text, met, [w for w in (wrong, nano_wrong) if w])
    chars = {e.name: typed_at_line_end(bench, e, env, telnet) for e in (bench.ours, bench.nano)}
    c, nano_c = median(chars["darividi"]), median(chars["nano"])
    # Where the terminal is known to keep up, the character alone; elsewhere its
    # cursor position goes in front of it as before.
    text, met = ("≤ 2", c <= 2) if moving else goal(c, nano_c, "char")
    table.add("Character typed at the end of a line (median of %d)" % len(chars["darividi"]), "nano -b --fill=79",
              "%g" % c, "%g" % nano_c, ratio(c, nano_c), "—", text, met)
    return {"page": page, "word": n, "nano word": nano_n,
            "lines a page": count / max(1, len(ours)), "nano lines a page": count / max(1, len(theirs))}


def rows(bench, table):
    study = {}
    figures = {term: term_rows(bench, table, term, study) for term in ("xterm", "ansi")}
    for name, term in TELNET.items():
        figures["telnet " + name] = term_rows(bench, table, term, study, telnet=name)
    x, a = figures["xterm"], figures["ansi"]
    tx, ta = figures["telnet XTERM"], figures["telnet ANSI"]
    table.note("Window updates", (
        "Each key is sent alone once the answer to the one before has settled; the screens before and "
        "after (pyte) check the work. The message has %d lines, the most our editor holds whole with 4000 "
        "lines asked for (two always stay free). A terminal known to insert and delete lines and "
        "characters (TERM=xterm, or a telnet caller announcing XTERM) gets rows that only moved moved by "
        "the terminal and rows shifted by inserted or deleted characters; an ANSI terminal (TERM=ansi, or "
        "a telnet caller announcing ANSI, which gets it whatever TERM the host has) gets the bytes it "
        "always got (PageDown %d and %d bytes a press, the word %d and %d, with xterm and ansi; %d and %d, "
        "%d and %d for the telnet callers). The telnet callers are on the standard streams "
        "(DARIVIDI_TELNET=1) and answer the start's TERMINAL-TYPE and window size questions. nano follows "
        "terminfo: with TERM=ansi, which has no scroll region, it redraws where it scrolled with xterm "
        "(the word: %d bytes against %d). A PageDown moves ours about %.1f lines, nano about %.1f, hence "
        "the row of bytes per line paged. The paragraph: ours gets it as a paste of %d characters, which "
        "it wraps into a paragraph; nano the same prose already wrapped at 79 in the file, as nano's hard "
        "wrap (-b --fill=79) would have left it."
        % (len(message_lines(bench.full)), x["page"], a["page"], x["word"], a["word"], tx["page"], ta["page"],
           tx["word"], ta["word"], a["nano word"], x["nano word"], x["lines a page"], x["nano lines a page"],
           PARAGRAPH_CHARS)))
    redraw_study.rows(bench, table, study)
