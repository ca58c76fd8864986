"""Line editing and word wrap, driven through the whole program.

Each test checks the rendered screen while editing and the message file the
save writes. BBS kind 3 writes a soft line end as ^A before CR LF, so the
saved file shows where the reflow left paragraphs open.
"""
import unittest

from editing_session import (PAGE_DOWN, PAGE_UP, SAVE_NOW, TEXT_TOP, TOGGLE_INSERT,
                             WORD_LEFT, WORD_RIGHT, editor, lines_file, typed, window_rows)
from harness import KEY

SOFT_ENDS = {"BBS": 3}
TOP = 5  # first window row of the full header layout


class WrapAtWidthTen(unittest.TestCase):
    """The margin cases at LineWidth 10, one paragraph after another."""

    def test_typing_wraps_cuts_and_breaks_after_the_cursor(self):
        with editor(width=10, settings=SOFT_ENDS) as s:
            # A word that passes the margin goes down alone, cursor after it.
            typed(s, "aaaa bbbb c")
            self.assertEqual(window_rows(s, TOP, 2), ["aaaa bbbb", "c"])
            self.assertEqual(s.cursor(), (2, TOP + 1))

            # An unbroken word is cut hard at the margin.
            typed(s, "\r" + "a" * 10 + "x")
            self.assertEqual(window_rows(s, TOP + 2, 2), ["a" * 10, "x"])
            self.assertEqual(s.cursor(), (2, TOP + 3))

            # A space typed past a full line is dropped; the cursor starts
            # the next line.
            typed(s, "\raaaa bbbbb ")
            self.assertEqual(s.cursor(), (1, TOP + 5))
            typed(s, "z")
            self.assertEqual(window_rows(s, TOP + 4, 2), ["aaaa bbbbb", "z"])

            # Inserting where no space lies between the cursor and the margin
            # breaks the line right after the typed character; the tail is
            # reflowed into the soft line below.
            typed(s, "\rab cdefghi jk")
            self.assertEqual(window_rows(s, TOP + 6, 2), ["ab cdefghi", "jk"])
            typed(s, KEY["up"] + KEY["home"] + KEY["right"] * 5 + "X")
            self.assertEqual(window_rows(s, TOP + 6, 2), ["ab cdX", "efghi jk"])
            self.assertEqual(s.cursor(), (7, TOP + 6))
            typed(s, "Y")
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            # A line broken inside a word is written without a line end, so
            # the host gets the word whole.
            self.assertEqual(s.read("MSG.TXT"),
                             b"aaaa bbbb\x01\r\nc\r\n"
                             b"aaaaaaaaaax\r\n"
                             b"aaaa bbbbb\x01\r\nz\r\n"
                             b"ab cdXYefghi jk\r\n")


class JoinAndReflow(unittest.TestCase):
    def test_backspace_removes_empty_line_then_joins(self):
        message = lines_file(["one", "", "two three", "four five"])
        with editor(width=20, message=message, settings=SOFT_ENDS) as s:
            typed(s, KEY["bs"])  # line 1, column 1: nothing to join with
            self.assertEqual(window_rows(s, TOP, 4), ["one", "", "two three", "four five"])
            self.assertEqual(s.cursor(), (1, TOP))

            typed(s, KEY["down"] * 2 + KEY["bs"])  # after an empty line: it goes
            self.assertEqual(window_rows(s, TOP, 4), ["one", "two three", "four five", ""])
            self.assertEqual(s.cursor(), (1, TOP + 1))

            typed(s, KEY["bs"])  # after a line with text: join and reflow
            self.assertEqual(window_rows(s, TOP, 3), ["one two three", "four five", ""])
            self.assertEqual(s.cursor(), (4, TOP))
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"one two three\r\nfour five\r\n")

    def test_deleting_a_word_pulls_the_paragraph_up(self):
        message = lines_file(["alpha beta gamma", "delta epsilon zeta", "eta theta", "next"],
                             soft=(0, 1))
        with editor(width=20, message=message, settings=SOFT_ENDS) as s:
            typed(s, KEY["right"] * 6 + KEY["del"] * 5)
            self.assertEqual(window_rows(s, TOP, 4),
                             ["alpha gamma delta", "epsilon zeta eta", "theta", "next"])
            self.assertEqual(s.cursor(), (7, TOP))
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"),
                             b"alpha gamma delta\x01\r\nepsilon zeta eta\x01\r\ntheta\r\nnext\r\n")

    def test_delete_at_line_end_joins_the_next_line(self):
        message = lines_file(["short", "joined words here"])
        with editor(width=20, message=message, settings=SOFT_ENDS) as s:
            typed(s, KEY["end"] + KEY["del"])
            self.assertEqual(window_rows(s, TOP, 2), ["short joined words", "here"])
            self.assertEqual(s.cursor(), (6, TOP))


class TabsAndOverwrite(unittest.TestCase):
    def test_tab_stops_in_insert_and_overwrite_mode(self):
        with editor(width=20) as s:
            typed(s, "ab\tc")  # column 3 to the stop at column 6
            self.assertEqual(s.row(TOP).rstrip(), "ab   c")
            typed(s, KEY["end"] + "d" * 8 + "\t")  # column 15 = width - tab width
            self.assertEqual(s.cursor(), (15, TOP))
            self.assertEqual(s.row(TOP).rstrip(), "ab   cdddddddd")
            # Overwriting, Tab only moves the cursor.
            typed(s, TOGGLE_INSERT + KEY["home"] + "\t")
            self.assertEqual(s.cursor(), (6, TOP))
            self.assertEqual(s.row(TOP).rstrip(), "ab   cdddddddd")
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"ab   cdddddddd\r\n")

    def test_overwrite_past_the_end_pads_in_the_last_colour(self):
        message = lines_file([b"ab\x034cd"])
        with editor(width=20, message=message) as s:
            typed(s, TOGGLE_INSERT + KEY["home"] + "X" + KEY["end"] + KEY["right"] * 2 + "x")
            self.assertEqual(s.row(TOP).rstrip(), "Xbcd  x")
            cells = s.screen.buffer[TOP - 1]
            self.assertEqual([cells[c].bg for c in range(7)],
                             ["black", "black", "blue", "blue", "blue", "blue", "black"])
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"Xb\x034cd  \x030x\r\n")


class CursorMoves(unittest.TestCase):
    def test_word_right_and_left(self):
        with editor(message=lines_file(["abc def ghi"])) as s:
            steps = [
                ("", WORD_RIGHT, 5), (KEY["home"] + KEY["right"] * 3, WORD_RIGHT, 9),
                (KEY["home"] + KEY["right"] * 10, WORD_RIGHT, 12), ("", WORD_RIGHT, 13),
                (KEY["home"] + KEY["right"] * 8, WORD_LEFT, 5),
                (KEY["home"] + KEY["right"], WORD_LEFT, 1),
                (KEY["end"] + KEY["right"] * 18, WORD_LEFT, 9),
            ]
            for before, move, want in steps:
                with self.subTest(before=before, move=move):
                    typed(s, before + move)
                    self.assertEqual(s.cursor(), (want, TOP))

    def test_paging_keeps_the_cursor_row_and_stops_at_the_ends(self):
        # 25 rows, full header: a window of 19 rows, so a page is 18 - 3 lines.
        lines = ["line %d" % n for n in range(1, 101)]
        with editor(max_lines=100, message=lines_file(lines)) as s:
            typed(s, PAGE_DOWN)
            self.assertEqual(s.row(TOP).rstrip(), "line 16")
            self.assertEqual(s.cursor(), (1, TOP))

            typed(s, PAGE_DOWN * 5)  # past the end: the window ends on line 99
            self.assertEqual(s.row(TOP).rstrip(), "line 81")
            self.assertEqual(s.row(TOP + 17).rstrip(), "line 98")  # the load keeps 2 lines free
            self.assertEqual(s.cursor(), (1, TOP + 18))

            typed(s, PAGE_UP)
            self.assertEqual(s.row(TOP).rstrip(), "line 66")
            self.assertEqual(s.cursor(), (1, TOP + 18))

            typed(s, TEXT_TOP + KEY["down"] * 9 + PAGE_UP)
            self.assertEqual(s.row(TOP).rstrip(), "line 1")
            self.assertEqual(s.cursor(), (1, TOP))

            # Leaving the window downwards jumps until the cursor line is the
            # fourth window row.
            typed(s, KEY["down"] * 19)
            self.assertEqual(s.row(TOP).rstrip(), "line 17")
            self.assertEqual(s.cursor(), (1, TOP + 3))


if __name__ == "__main__":
    unittest.main()
