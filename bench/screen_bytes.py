"""Bytes the editors write to the terminal, as a caller on a slow line pays for them.

Typing: prose typed one character at a time into an empty message, each
character sent alone once the answer to the one before has settled. Every
character is put in a class by where the cursor went: one column to the right
(typed at the end of a line) or onto the next row with the word (typed at the
margin, the word moved down). A paste is the same prose, 2000 characters in
one write; the screens before and after tell how many cells it changed.
"""
import statistics

import pyte

import pty_run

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


def median(values):
    return statistics.median(values) if values else float("nan")
