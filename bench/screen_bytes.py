"""Bytes the editors write to the terminal, as a caller on a slow line pays for them.

Typing: prose typed one character at a time into an empty message, each
character sent alone once the answer to the one before has settled. Every
character is put in a class by where the cursor went: one column to the right
(typed at the end of a line) or onto the next row with the word (typed at the
margin, the word moved down). A paste is the same prose, 2000 characters in
one write; the screens before and after tell how many cells it changed.
"""
import pyte

import process_cost
import pty_run
from table import median, ratio

TYPED_CHARS = 330
PASTED_CHARS = 2000
KEY_QUIET = 0.015  # both editors answer a key in one write, well within this


class Screen:
    """What the terminal shows, from everything the program wrote."""

    def __init__(self):
        self.screen = pyte.Screen(pty_run.COLS, pty_run.ROWS)
        self.stream = pyte.ByteStream(self.screen)

    def feed(self, data):
        self.stream.feed(data)

    def cursor(self):
        return self.screen.cursor.x, self.screen.cursor.y

    def cells(self):
        return [row for row in self.screen.display]


def typing(bench, editor):
    """{"end of line": [bytes per character], "margin": [...]} for typed prose."""
    text = bench.prose(TYPED_CHARS)
    path = bench.copy(bench.empty, "T.TXT")
    got = {"end of line": [], "margin": []}
    with pty_run.Program(editor.argv(path, wrap=True), bench.env) as p:
        screen = Screen()
        screen.feed(p.settle(0.3))
        for ch in text:
            x, y = screen.cursor()
            p.send(ch)
            answer = p.settle(KEY_QUIET, first=1.0)
            screen.feed(answer)
            nx, ny = screen.cursor()
            if ny == y and nx == x + 1:
                got["end of line"].append(len(answer))
            elif ny == y + 1 and ch != " " and nx > 1:
                got["margin"].append(len(answer))
        p.send(editor.keys["discard"])
        p.wait_exit()
    return got


def paste(bench, editor):
    """Bytes for 2000 characters of prose in one write, the cells and rows they
    changed, and how many of the characters the saved message kept."""
    text = bench.prose(PASTED_CHARS)
    path = bench.copy(bench.empty, "P.TXT")
    with pty_run.Program(editor.argv(path, wrap=True), bench.env) as p:
        screen = Screen()
        screen.feed(p.settle(0.3))
        before = screen.cells()
        p.send(text)
        answer = p.settle(0.3, first=2.0)
        screen.feed(answer)
        after = screen.cells()
        p.send(editor.keys["save"])
        if p.wait_exit() is None:
            raise RuntimeError("%s did not save the paste" % editor.name)
    changed = [sum(a != b for a, b in zip(r0, r1)) for r0, r1 in zip(before, after)]
    with open(path, encoding="latin-1") as f:
        saved = " ".join(f.read().split())
    return {"bytes": len(answer), "cells": sum(changed), "rows": sum(1 for c in changed if c),
            "kept": common_prefix(saved, text), "sent": len(text)}


def common_prefix(a, b):
    n = 0
    for x, y in zip(a, b):
        if x != y:
            break
        n += 1
    return n


# A cursor position ("ESC [ rr ; ccH", at most 8 bytes) and one colour change
# as this editor sends it ("ESC [0m ESC [37;40m", 12 bytes).
ROW_ALLOWANCE = 8 + 12


def rows(bench, table):
    table.section("Bytes written to the terminal (80x25, TERM=xterm)")
    for label, message in (("empty message", bench.empty), ("4000-line message", bench.big)):
        n = {e.name: len(process_cost.FirstScreen(bench, e, message).bytes) for e in (bench.ours, bench.nano)}
        table.add("First screen, " + label, "nano", n["darividi"], n["nano"], ratio(n["darividi"], n["nano"]), "—",
                  "≤ nano", n["darividi"] <= n["nano"])
    typed = {e.name: typing(bench, e) for e in (bench.ours, bench.nano)}
    eol = {k: median(v["end of line"]) for k, v in typed.items()}
    margin = {k: median(v["margin"]) for k, v in typed.items()}
    # xterm: the cursor already stands where the character goes, in its colour.
    bound = 2
    table.add("Character typed at the end of a line (median of %d)" % len(typed["darividi"]["end of line"]),
              "nano -b --fill=79", "%g" % eol["darividi"], "%g" % eol["nano"], ratio(eol["darividi"], eol["nano"]),
              "—", "≤ %d" % bound, eol["darividi"] <= bound)
    table.add("Character typed at the margin, the word moves down (median of %d)"
              % len(typed["darividi"]["margin"]), "nano -b --fill=79",
              "%g" % margin["darividi"], "%g" % margin["nano"], ratio(margin["darividi"], margin["nano"]), "—",
              "≤ nano", margin["darividi"] <= margin["nano"])
    pasted = {e.name: paste(bench, e) for e in (bench.ours, bench.nano)}
    ours, nano = pasted["darividi"], pasted["nano"]
    limit = ours["cells"] + ROW_ALLOWANCE * ours["rows"]
    table.add("Paste of %d characters in one write (cells / rows changed: ours %d / %d, nano %d / %d)"
              % (ours["sent"], ours["cells"], ours["rows"], nano["cells"], nano["rows"]), "nano -b --fill=79",
              ours["bytes"], nano["bytes"], ratio(ours["bytes"], nano["bytes"]), "—",
              "≤ %d (cells + %d per row)" % (limit, ROW_ALLOWANCE), ours["bytes"] <= limit)
    table.add("Paste: characters in the saved message", "nano -b --fill=79",
              "%d of %d" % (ours["kept"], ours["sent"]), "%d of %d" % (nano["kept"], nano["sent"]), "", "—",
              "all", ours["kept"] == ours["sent"])
    table.note("Typing and paste", (
        "Prose is typed one character at a time into an empty message, each character once the answer "
        "to the one before has settled; a character's class comes from where the cursor went. nano "
        "hard-wraps typed text (-b --fill=79) but not a paste arriving in one read: its paste stays one "
        "long line (%d cells on %d rows changed against our %d on %d), hence its smaller count."
        % (nano["cells"], nano["rows"], ours["cells"], ours["rows"])))
