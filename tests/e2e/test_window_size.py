"""The screen and its window: every window from 10 rows and 80 columns up is a
screen of its own height (25 and more by the 25/43/50/60 rule), never
taller than the window; a window-size change redraws at once; ROWS given keeps
its rows within the window; a window too small shows a one-line notice and
still takes its keys, the exit menu's question on the rows there are."""
import unittest

from caller_line import CallerRun, naws
from editing_session import SAVE_NOW, editor, lines_file, quiet_for
from harness import Session

NOTICE = "Window too small: the editor needs 80 columns and 10 rows."
TOO_SMALL = NOTICE[:34]
TEXT = ["line %d" % n for n in range(1, 61)]
MENU = "\x1a"
TYPED = "The quick brown fox jumps over the lazy dog and keeps running far past the edge of the line"
SAVED = (b"The quick brown fox jumps over the lazy dog and keeps running far past the edge\r\n"
         b"of the line\r\n")


def resize(s, rows, cols=80):
    s.child.setwinsize(rows, cols)  # the kernel sends SIGWINCH
    s.screen.resize(rows, cols)
    quiet_for(s, 0.3)


def started(rows, cols=80, rows_arg="0", message=None):
    def setup(s):
        if message is not None:
            s.write("MSG.TXT", message)
    s = Session(args=["MSG.TXT", "79", rows_arg, "200"], rows=rows, cols=cols, setup=setup)
    quiet_for(s, 0.5)
    return s


class WindowSizeTest(unittest.TestCase):
    def test_small_windows_are_screens_of_their_own_height(self):
        for rows, rows_arg in ((24, "0"), (24, "24"), (20, "0"), (20, "20"), (12, "0")):
            with started(rows, rows_arg=rows_arg) as s:
                s.wait_for("Max lines")
                s.send(TYPED)
                s.wait_for("of the line")
                self.assertTrue(s.row(1).startswith("Title : MSG.TXT"), (rows, s.text()))
                self.assertTrue(s.row(4).startswith("[...|"), rows)
                self.assertEqual(s.row(5).rstrip(), TYPED[:79].rstrip(), rows)
                self.assertEqual(s.row(6).rstrip(), "of the line", rows)
                self.assertEqual(s.cursor(), (12, 6), rows)
                self.assertEqual(s.row(rows - 1).strip(), "", rows)  # the status line
                self.assertTrue(s.row(rows).startswith("Max lines: 200  Insert"), (rows, s.text()))
                s.send(SAVE_NOW)
                self.assertEqual(s.wait_exit(), 0, rows)
                self.assertEqual(s.read("MSG.TXT"), SAVED, rows)

    def test_a_small_window_scrolls_its_window_of_six_rows(self):
        with started(12, message=lines_file(TEXT)) as s:
            s.wait_for("Max lines")
            self.assertEqual([s.row(r).rstrip() for r in (5, 10)], ["line 1", "line 6"])
            s.send("\x18" * 6)  # down past the window's last row
            quiet_for(s, 0.2)
            self.assertIn("line 7", [s.row(r).rstrip() for r in range(5, 11)])
            self.assertTrue(s.row(12).startswith("Max lines"))

    def test_rows_from_the_window_follow_it_both_ways(self):
        with editor(rows=0, pty_rows=25, message=lines_file(TEXT)) as s:
            self.assertTrue(s.row(25).startswith("Max lines"))
            s.send("\x18" * 3)  # the cursor to line 4
            for rows, layout_rows in ((50, 50), (57, 50), (25, 25), (24, 24), (44, 43), (25, 25)):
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

    def test_rows_given_are_kept_within_the_window(self):
        with editor(rows=25, pty_rows=25, message=lines_file(TEXT)) as s:
            resize(s, 50)
            self.assertTrue(s.row(25).startswith("Max lines"))
            self.assertEqual(s.row(5).rstrip(), "line 1")
            self.assertEqual(s.row(30).strip(), "")
            resize(s, 24)  # no taller than the window
            self.assertTrue(s.row(24).startswith("Max lines"), s.text())
            resize(s, 30)  # and back to what was asked
            self.assertTrue(s.row(25).startswith("Max lines"), s.text())
            self.assertEqual(s.row(26).strip(), "")

    def test_a_window_too_small_shows_a_notice_and_keeps_the_keys(self):
        with editor(rows=0, pty_rows=25, message=lines_file(TEXT)) as s:
            for rows, cols in ((9, 80), (25, 60), (24, 40)):
                resize(s, rows, cols)
                self.assertEqual(s.row(1).rstrip(), NOTICE[:cols], (rows, cols))  # on its one row
                self.assertEqual(s.row(2).strip(), "", (rows, cols))
                self.assertNotIn("line 1", s.text())
            resize(s, 9)
            s.send("x")  # typed meanwhile: there when the screen is back
            quiet_for(s, 0.2)
            self.assertNotIn("x", s.text().replace("Max", ""))
            resize(s, 24)
            self.assertTrue(s.row(24).startswith("Max lines"))
            self.assertEqual(s.row(5).rstrip(), "xline 1")
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT")[:8], b"xline 1\r")

    def test_in_a_window_too_small_the_exit_keys_save_or_leave(self):
        # (rows, columns, keys, exit code, the question asked on the last row)
        cases = ((9, 80, MENU + "S", 0, "[ASRDC"), (25, 60, MENU + "S", 0, "[ASRDC"),
                 (9, 80, MENU + "AY", 1, "[ASRDC"), (25, 60, "\x0bQ", 1, None),
                 (9, 80, SAVE_NOW, 0, None))
        for rows, cols, keys, code, question in cases:
            with started(rows, cols, message=b"hello\r\n") as s:
                s.wait_for(TOO_SMALL)
                if question:
                    s.send(keys[0])
                    s.wait_for(question)
                    # The whole question on one row, its answer letters included.
                    self.assertTrue(any(r.startswith("Exit:") and question in r and "] >" in r
                                        for r in s.screen.display[-2:]), (rows, cols, s.text()))
                    keys = keys[1:]
                s.send(keys)
                self.assertEqual(s.wait_exit(), code, (rows, cols, keys))
                self.assertEqual(s.read("MSG.TXT"), b"hello\r\n")

    def test_the_exit_question_can_be_resumed_and_a_resize_brings_the_editor(self):
        with started(9, message=lines_file(TEXT)) as s:
            s.wait_for(TOO_SMALL)
            s.send(MENU)
            s.wait_for("[ASRDC")
            s.send("R")
            quiet_for(s, 0.2)
            resize(s, 43)
            self.assertTrue(s.row(43).startswith("Max lines"), s.text())
            self.assertEqual(s.row(5).rstrip(), "line 1")

    def test_a_resize_inside_the_exit_menu_and_the_search_prompt_redraws_it_at_once(self):
        with editor(rows=0, pty_rows=25, message=lines_file(TEXT)) as s:
            s.send(MENU)
            s.wait_for("[ASRDC")
            for rows in (24, 25):
                resize(s, rows)
                self.assertIn("[ASRDC", s.row(rows - 1), (rows, s.text()))  # the status line
                self.assertTrue(s.row(rows).startswith("Max lines"), (rows, s.text()))
                self.assertEqual(s.row(5).rstrip(), "line 1")
            s.send("R")
            s.send("\x11f")  # search
            s.wait_for("Search for >")
            s.send("line 3")
            quiet_for(s, 0.2)
            for rows in (24, 25):
                resize(s, rows)
                self.assertTrue(s.row(rows - 1).startswith("Search for > line 3"), (rows, s.text()))
                self.assertTrue(s.row(rows).startswith("Type to replace it"), (rows, s.text()))  # its hint
                self.assertEqual(s.cursor(), (len("Search for > line 3") + 1, rows - 1), rows)
                self.assertEqual(s.row(5).rstrip(), "line 1")
            resize(s, 24)
            s.send("0\r")  # the field goes on where it is now
            quiet_for(s, 0.2)
            self.assertEqual(s.cursor(), (1, 8), s.text())  # on line 30, the window jumped
            self.assertEqual(s.row(8).rstrip(), "line 30")
            self.assertTrue(s.row(24).startswith("Max lines"), s.text())
            s.send("!")
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT").split(b"\r\n")[29], b"!line 30")

    def test_a_resize_inside_the_setup_menu_and_the_help_menu_redraws_them(self):
        with editor(rows=0, pty_rows=25, message=lines_file(TEXT)) as s:
            s.send(MENU)
            s.wait_for("[ASRDC")
            s.send("D")
            s.wait_for("Choice > ")
            for rows in (24, 30):
                s.screen.reset()  # what is on the screen now is what the editor drew since
                resize(s, rows)
                self.assertIn("<B> Screen rows", s.text(), rows)
                self.assertIn("Choice > ", s.text(), rows)
            s.send("B")
            s.wait_for("How many rows")
            s.screen.reset()
            resize(s, 24)
            self.assertIn("<B> Screen rows", s.text())
            self.assertIn("Your screen is now 24 rows high.", s.text())
            s.send("\r")
            s.wait_for("Choice > ")
            s.send("Q")
            s.wait_for("Max lines")
            quiet_for(s, 0.2)
            self.assertTrue(s.row(24).startswith("Max lines"), s.text())
            s.send("\x1bOP")  # F1: the help's topic menu
            quiet_for(s, 0.5)
            shown = s.text()
            self.assertNotIn("Max lines", shown)
            s.screen.reset()
            resize(s, 25)
            self.assertEqual(s.text().split("\n")[:4], shown.split("\n")[:4])
            s.send("Q")
            s.wait_for("Max lines")
            quiet_for(s, 0.2)
            self.assertTrue(s.row(25).startswith("Max lines"), s.text())
            self.assertEqual(s.row(5).rstrip(), "line 1")

    def test_a_resize_inside_the_spell_page_a_help_page_and_the_quote_listing_redraws_it(self):
        message = lines_file(["Helo world", "line 2"])
        hlp = (b"START\r\nEDITING\r\nEND\r\nEDITING:\r\nSOT\r\n"
               b"First page text\r\n.P\r\nPage two\r\n.P\r\nEOT\r\nEOF\r\n")
        quotes = b"From: Ann\r\nTo: Bob\r\nFirst quoted\r\nSecond quoted\r\n"
        # (dialogue, files, keys that open it and the text it then waits on,
        #  what its redraw must show, keys that leave it with the text as it was)
        cases = [
            ("spell page", {}, [("\x1b", "[ASRDC"), ("C", "Choice [S]>")],
             ["Spell Checker", "Word : Helo", "In Context:", "Choice [S]>"], [("Q", "Max lines")]),
            ("help page", {}, [("\x1bOP", "EDITING"), ("\r", "[PAUSE]")],
             ["Topic : EDITING", "First page text", "[PAUSE]"],
             [("x", "Page two"), ("x", "EDITING"), ("\x1b", "Max lines")]),
            ("quote listing", {"QUOTES.TXT": quotes},
             [("\x0bO", "with line numbers?"), ("y", "to list: [1]"), ("\r", "to list: [2]"),
              ("\r", "First line to quote: [1]")],
             ["There are 2 lines available for quoting.", "see them with line numbers? Yes",
              "Last line to list: [2]", "1:First quoted", "2:Second quoted", "First line to quote: [1]"],
             [("\r", "Last line to quote: [2]"), ("\r", "Quote lines 1-2?"), ("n", "Max lines")]),
        ]
        for name, files, opening, redrawn, leaving in cases:
            with self.subTest(name), editor(rows=0, pty_rows=25, message=message, files=files,
                                            home_files={"DARIVIDI.HLP": hlp}) as s:
                for keys, shown in opening:
                    s.send(keys)
                    s.wait_for(shown)
                quiet_for(s, 0.2)
                for rows in (24, 25):
                    s.screen.reset()  # what is on the screen now is what the editor drew since
                    resize(s, rows)
                    for text in redrawn:
                        self.assertIn(text, s.text(), (rows, s.text()))
                for keys, shown in leaving:
                    s.send(keys)
                    s.wait_for(shown)
                quiet_for(s, 0.2)
                self.assertEqual(s.row(5).rstrip(), "Helo world", s.text())
                self.assertTrue(s.row(25).startswith("Max lines"), s.text())
                s.send(SAVE_NOW)
                self.assertEqual(s.wait_exit(), 0)
                self.assertEqual(s.read("MSG.TXT"), message)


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
            run.caller.screen.resize(20, 80)
            run.send(naws(80, 20))
            run.settle(0.3)
            self.assertTrue(run.caller.row(20).startswith("Max lines"), run.caller.text())
            run.send(naws(60, 20))
            run.wait_for(TOO_SMALL)
            run.send(naws(80, 25))
            run.caller.screen.resize(25, 80)
            run.settle(0.3)
            self.assertTrue(run.caller.row(25).startswith("Max lines"), run.caller.text())
            run.send(SAVE_NOW)
            self.assertEqual(run.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
