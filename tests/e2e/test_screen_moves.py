"""The window update on terminals that move text (TERM=xterm, a telnet
caller announcing "XTERM") and on ones that do not (TERM=ansi, a telnet
caller announcing "ANSI"): after every kind of update the caller's screen,
parsed by pyte, is exactly what the editor draws when it paints everything
afresh (the Redraw key), characters, colours and cursor; and the moving
terminals get fewer bytes for the same screen."""
import time
import unittest

from caller_line import CallerRun, naws
from editing_session import PAGE_DOWN, PAGE_UP, REDRAW, editor, lines_file, quiet_for, typed
from harness import KEY

COLOUR = "\x03"
DELETE_LINE, INSERT_ABOVE, INSERT_BELOW = "\x19", "\x0bn", "\x0e"
WINDOW_TOP, WINDOW_BOTTOM = "\x11e", "\x11x"
MARK_BEGIN, MARK_END, MOVE_BLOCK = "\x0bb", "\x0bk", "\x0bv"
CLOCK_ROW, STATUS_ROW = 3, 24  # the clock ticks and a redraw leaves the status line empty

LINES = ["line %d %s" % (n, "word " * (n % 14)) for n in range(1, 80)]
PARAGRAPH = ("some words of a long paragraph " * 40).split()
MESSAGE = lines_file(LINES + [" ".join(PARAGRAPH[i:i + 12]) for i in range(0, len(PARAGRAPH), 12)],
                     soft=range(len(LINES), len(LINES) + len(PARAGRAPH) // 12 - 1))

STEPS = [
    ("delete the top line", DELETE_LINE),
    ("insert a line at the top", INSERT_ABOVE),
    ("delete a middle line", KEY["down"] * 8 + DELETE_LINE),
    ("insert a middle line", INSERT_BELOW),
    ("delete the bottom line", WINDOW_BOTTOM + DELETE_LINE),
    ("insert at the bottom", INSERT_ABOVE + "new"),
    ("type inside a line", KEY["up"] * 3 + KEY["home"] + KEY["right"] * 3 + "xyz"),
    ("a colour inside a line", COLOUR + "4" + "blue" + COLOUR + "0"),
    ("delete inside a line", KEY["del"] * 3 + KEY["bs"] * 2),
    ("page down", PAGE_DOWN),
    ("page down again", PAGE_DOWN),
    ("page up", PAGE_UP),
    ("a block moved", WINDOW_TOP + MARK_BEGIN + KEY["down"] * 2 + MARK_END + KEY["down"] * 6 + MOVE_BLOCK),
    ("to the paragraph", PAGE_DOWN * 4 + WINDOW_TOP),
    ("a word at the paragraph's start", "many "),
    ("the word deleted again", KEY["bs"] * 5),
]


def cell(c):
    """A cell as a caller sees it: a blank shows only its background;
    pyte's default colours are the terminal's grey on black."""
    bg = "black" if c.bg == "default" else c.bg
    if c.data == " " and not c.reverse:
        return (" ", bg)
    return (c.data, "white" if c.fg == "default" else c.fg, bg, c.bold, c.reverse)


def cells(screen):
    """Every cell of the screen but the clock and status rows, and the cursor."""
    rows = [[cell(screen.buffer[y][x]) for x in range(screen.columns)]
            for y in range(screen.lines) if y + 1 not in (CLOCK_ROW, STATUS_ROW)]
    return rows, (screen.cursor.x, screen.cursor.y)


class OnStandardStreams:
    """The editor on a pty of its own, TERM as given."""

    def __init__(self, term):
        self.s = editor(message=MESSAGE, env={"TERM": term})
        self.screen = self.s.screen

    def keys(self, keys, quiet=0.15):
        return typed(self.s, keys, quiet=quiet)

    def resize(self, rows):
        self.s.child.setwinsize(rows, 80)
        self.screen.resize(rows, 80)
        quiet_for(self.s, 0.3)

    def close(self):
        self.s.close()


class TelnetCaller:
    """A telnet caller on a passed socket that names its terminal."""

    def __init__(self, name):
        self.run = CallerRun("fd", telnet=True, args=["MSG.TXT", "79", "0", "200"], files={"MSG.TXT": MESSAGE},
                             ready=None)
        caller = self.run.caller
        end = time.time() + 5
        while len(caller.commands) < 7 and time.time() < end:
            self.run.pump(0.05)
        caller.agree(rows=25, terminal=name)
        self.run.wait_for("Max lines:")
        self.run.settle(0.2)
        self.screen = caller.screen

    def keys(self, keys, quiet=0.15):
        start = len(self.run.caller.raw)
        self.run.send(keys)
        self.run.settle(quiet)
        return self.run.caller.raw[start:]

    def resize(self, rows):
        self.screen.resize(rows, 80)
        self.run.send(naws(80, rows))
        self.run.settle(0.3)

    def close(self):
        self.run.close()


class ScreenFollowsTheEditor(unittest.TestCase):
    def check(self, terminal, keys, what):
        """Sends the keys; the screen must be what a full redraw paints. The
        bytes of the update."""
        out = terminal.keys(keys)
        seen = cells(terminal.screen)
        terminal.keys(REDRAW, quiet=0.2)
        self.assertEqual(cells(terminal.screen), seen, what)
        return out

    def updates(self, terminal, name):
        """Every kind of update on one terminal; {what: bytes}."""
        try:
            sizes = {what: len(self.check(terminal, keys, "%s on %s" % (what, name))) for what, keys in STEPS}
            terminal.resize(30)
            self.check(terminal, KEY["down"] + DELETE_LINE, "a delete after a resize on %s" % name)
            return sizes
        finally:
            terminal.close()

    def compare(self, moving, ansi):
        for what in ("delete the top line", "delete a middle line", "insert a middle line"):
            self.assertLess(moving[what], ansi[what] / 2, "%s: %d against %d" % (what, moving[what], ansi[what]))
        self.assertLessEqual(moving["delete the top line"], 120)

    def test_xterm_and_ansi_on_the_standard_streams(self):
        self.compare(self.updates(OnStandardStreams("xterm"), "xterm"),
                     self.updates(OnStandardStreams("ansi"), "ansi"))

    def test_telnet_callers_announcing_xterm_and_ansi(self):
        self.compare(self.updates(TelnetCaller("XTERM"), "telnet XTERM"),
                     self.updates(TelnetCaller("ANSI"), "telnet ANSI"))


if __name__ == "__main__":
    unittest.main()
