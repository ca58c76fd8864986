"""A marked block's lines drawn in a colour of their own: black on cyan, in
reverse video on a monochrome screen, on the operator's screen and on the
caller's, following the marks as they move."""
import unittest

from caller_line import CallerRun
from harness import Session

NUMBERED = "".join("L%d\r\n" % i for i in range(1, 9)).encode()
MARK_BEGIN, MARK_END = "\x0bb", "\x0bk"
FIRST_ROW = 5  # line 1 of the window in layout 0


def started(mono=False):
    def setup(s):
        s.write("MSG.TXT", NUMBERED)
        if mono:
            with open(s.path("CONFIG/DEFAULT.DEF", "home"), encoding="latin-1") as f:
                s.configure(f.read().replace("MONO: [0]", "MONO: [1]"))
    s = Session(args=["MSG.TXT", "79", "25", "200"], setup=setup)
    s.wait_for("Max lines:")
    s.settle(0.1)
    return s


def marked_lines(screen, lines=8, look=lambda cell: cell.bg == "cyan"):
    """The message lines whose first and last window cells are drawn marked."""
    return [n for n in range(1, lines + 1)
            if look(screen.buffer[FIRST_ROW - 1 + n - 1][0]) and look(screen.buffer[FIRST_ROW - 1 + n - 1][78])]


def mark(s, begin, end):
    """From line 1: the block begins on `begin` and ends on `end`."""
    s.send("\x1b[B" * (begin - 1) + MARK_BEGIN + "\x1b[B" * (end - begin) + MARK_END)
    s.settle(0.2)


class BlockColour(unittest.TestCase):
    def test_the_block_follows_its_marks(self):
        with started() as s:
            self.assertEqual(marked_lines(s.screen), [])
            s.send(MARK_BEGIN)  # one mark alone is no block yet
            s.settle(0.2)
            self.assertEqual(marked_lines(s.screen), [])
            s.send("\x1b[B\x1b[B" + MARK_END)
            s.settle(0.2)
            self.assertEqual(marked_lines(s.screen), [1, 2, 3])
            self.assertEqual(s.row(FIRST_ROW + 1).rstrip(), "L2")  # the text is as it was
            s.send("\x1b[B\x1b[B" + MARK_END)  # the end moves down
            s.settle(0.2)
            self.assertEqual(marked_lines(s.screen), [1, 2, 3, 4, 5])
            s.send("\x1b[B" + MARK_BEGIN)  # the begin past the end: no block
            s.settle(0.2)
            self.assertEqual(marked_lines(s.screen), [])
            self.assertNotEqual(s.screen.buffer[FIRST_ROW - 1][0].bg, "cyan")

    def test_reverse_on_a_monochrome_screen(self):
        with started(mono=True) as s:
            mark(s, 2, 3)
            # Grey behind black: the monochrome screen's reverse video.
            self.assertEqual(marked_lines(s.screen, look=lambda c: (c.fg, c.bg) == ("black", "white")), [2, 3])

    def test_the_callers_screen_shows_it_too(self):
        with CallerRun("serial", files={"MSG.TXT": NUMBERED}) as run:
            run.caller.send(MARK_BEGIN + "\x1b[B" + MARK_END)
            run.settle(0.3)
            self.assertEqual(marked_lines(run.caller.screen), [1, 2])
            self.assertEqual(marked_lines(run.local.screen), [1, 2])


if __name__ == "__main__":
    unittest.main()
