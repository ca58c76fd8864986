"""The screen following its window: a window-size change redraws at once; with
ROWS 0 the layout takes the window's height by the 25/43/50/60 rule, with
ROWS given it keeps its rows; a window under 25 rows shows a one-line notice
until it is large enough again."""
import unittest

from caller_line import CallerRun, naws
from editing_session import SAVE_NOW, editor, lines_file, quiet_for
from harness import Session

TOO_SMALL = "This window is too small for the editor"
TEXT = ["line %d" % n for n in range(1, 61)]


def resize(s, rows):
    s.child.setwinsize(rows, 80)  # the kernel sends SIGWINCH
    s.screen.resize(rows, 80)
    quiet_for(s, 0.3)


class WindowSizeTest(unittest.TestCase):
    def test_rows_from_the_window_follow_it_both_ways(self):
        with editor(rows=0, pty_rows=25, message=lines_file(TEXT)) as s:
            self.assertTrue(s.row(25).startswith("Max lines"))
            s.send("\x18" * 3)  # the cursor to line 4
            for rows, layout_rows in ((50, 50), (57, 50), (25, 25), (44, 43)):
                resize(s, rows)
                self.assertTrue(s.row(layout_rows).startswith("Max lines"), (rows, s.text()))
                self.assertEqual(s.row(4)[:5], "[...|")  # the ruler under the header
                window = layout_rows - 2 - 5 + 1       # rows 5 .. status row - 1
                self.assertEqual([s.row(r).rstrip() for r in (5, 4 + window)],
                                 ["line 1", "line %d" % window], rows)
                self.assertEqual(s.cursor(), (1, 8), rows)
            s.send("!")
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT").split(b"\r\n")[3], b"!line 4")

    def test_rows_given_are_kept_and_the_screen_is_drawn_again(self):
        with editor(rows=25, pty_rows=25, message=lines_file(TEXT)) as s:
            s.send("\x1b[2J")  # (the program ignores this; the pty's screen is what counts)
            resize(s, 50)
            self.assertTrue(s.row(25).startswith("Max lines"))
            self.assertEqual(s.row(5).rstrip(), "line 1")
            self.assertEqual(s.row(30).strip(), "")

    def test_a_window_too_small_shows_a_notice_until_it_is_large_enough(self):
        with editor(rows=0, pty_rows=25, message=lines_file(TEXT)) as s:
            resize(s, 20)
            self.assertIn(TOO_SMALL, s.row(1))
            self.assertEqual([s.row(r).strip() for r in range(2, 21)], [""] * 19)
            s.send("x")  # typed meanwhile: kept for when the screen is back
            resize(s, 24)
            self.assertIn(TOO_SMALL, s.row(1))
            resize(s, 25)
            self.assertTrue(s.row(25).startswith("Max lines"))
            self.assertEqual(s.row(5).rstrip(), "xline 1")
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)

    def test_a_window_too_small_at_the_start_gets_the_notice_first(self):
        with Session(args=["MSG.TXT", "79", "0", "200"], rows=20,
                     setup=lambda s: s.write("MSG.TXT", lines_file(TEXT))) as s:
            s.wait_for(TOO_SMALL)
            resize(s, 43)
            self.assertTrue(s.row(43).startswith("Max lines"), s.text())
            self.assertEqual(s.row(5).rstrip(), "line 1")


class CallerWindowTest(unittest.TestCase):
    def test_a_telnet_callers_new_window_size_sets_the_rows(self):
        message = lines_file(TEXT)
        with CallerRun("fd", telnet=True, files={"MSG.TXT": message},
                       args=["MSG.TXT", "79", "0", "200"]) as run:
            run.caller.agree(rows=25)
            run.settle()
            run.caller.screen.resize(50, 80)
            run.send(naws(80, 50))
            run.wait_for("line 44")
            run.settle()
            self.assertTrue(run.caller.row(50).startswith("Max lines"), run.caller.text())
            run.caller.screen.resize(25, 80)
            run.send(naws(80, 25))
            run.settle(0.3)
            self.assertTrue(run.caller.row(25).startswith("Max lines"), run.caller.text())
            run.send(SAVE_NOW)
            self.assertEqual(run.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
