"""The window update on a terminal that moves text (TERM=xterm) and on one
that does not (TERM=ansi): after every kind of update the terminal's screen,
parsed by pyte, is exactly what the editor draws when it paints everything
afresh (the Redraw key), characters, colours and cursor; and the moving
terminal gets fewer bytes for the same screen."""
import unittest

from editing_session import COLOUR, PAGE_DOWN, PAGE_UP, REDRAW, editor, lines_file, quiet_for, typed
from harness import KEY

DELETE_LINE, INSERT_ABOVE, INSERT_BELOW = "\x19", "\x0bn", "\x0e"
WINDOW_TOP, WINDOW_BOTTOM = "\x11e", "\x11x"
MARK_BEGIN, MARK_END, MOVE_BLOCK = "\x0bb", "\x0bk", "\x0bv"
CLOCK_ROW, STATUS_ROW = 3, 24  # the clock ticks and a redraw leaves the status line empty

LINES = ["line %d %s" % (n, "word " * (n % 14)) for n in range(1, 80)]
PARAGRAPH = ("some words of a long paragraph " * 40).split()


def cell(c):
    """A cell as a caller sees it: a blank shows only its background;
    pyte's default colours are the terminal's grey on black."""
    bg = "black" if c.bg == "default" else c.bg
    if c.data == " " and not c.reverse:
        return (" ", bg)
    return (c.data, "white" if c.fg == "default" else c.fg, bg, c.bold, c.reverse)


def cells(s):
    """Every cell of the screen but the clock and status rows, and the cursor."""
    rows = []
    for y in range(s.rows):
        if y + 1 in (CLOCK_ROW, STATUS_ROW):
            continue
        line = s.screen.buffer[y]
        rows.append([cell(line[x]) for x in range(s.cols)])
    return rows, (s.screen.cursor.x, s.screen.cursor.y)


def resize(s, rows):
    s.child.setwinsize(rows, 80)
    s.screen.resize(rows, 80)
    s.rows = rows


class ScreenFollowsTheEditor(unittest.TestCase):
    def check(self, s, keys, what):
        """Sends the keys; the screen must be what a full redraw paints. The
        bytes of the update."""
        out = typed(s, keys, quiet=0.15)
        seen = cells(s)
        typed(s, REDRAW, quiet=0.2)
        self.assertEqual(cells(s), seen, what)
        return out

    def updates(self, term):
        """Every kind of update on one terminal; {what: bytes}."""
        sizes = {}
        message = lines_file(LINES + [" ".join(PARAGRAPH[i:i + 12]) for i in range(0, len(PARAGRAPH), 12)],
                             soft=range(len(LINES), len(LINES) + len(PARAGRAPH) // 12 - 1))
        with editor(message=message, env={"TERM": term}) as s:
            steps = [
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
                ("a block moved", WINDOW_TOP + MARK_BEGIN + KEY["down"] * 2 + MARK_END +
                 KEY["down"] * 6 + MOVE_BLOCK),
                ("to the paragraph", PAGE_DOWN * 4 + WINDOW_TOP),
                ("a word at the paragraph's start", "many "),
                ("the word deleted again", KEY["bs"] * 5),
            ]
            for what, keys in steps:
                sizes[what] = len(self.check(s, keys, "%s on %s" % (what, term)))
            resize(s, 30)
            quiet_for(s, 0.3)
            self.check(s, KEY["down"] + DELETE_LINE, "a delete after a resize on %s" % term)
        return sizes

    def test_xterm_and_ansi_show_the_editors_screen(self):
        xterm, ansi = self.updates("xterm"), self.updates("ansi")
        for what in ("delete the top line", "delete a middle line", "insert a middle line",
                     "a word at the paragraph's start"):
            self.assertLess(xterm[what], ansi[what] / 2, "%s: xterm %d, ansi %d" % (what, xterm[what], ansi[what]))
        self.assertLessEqual(xterm["delete the top line"], 120)


if __name__ == "__main__":
    unittest.main()
