"""Commands typed on a line of their own, starting with a slash."""
import unittest

from editing import save_and_exit, start_editor, window_rows

EDITOR_INF = b"Old title\r\nAll\r\n12\r\nBlue Fox\r\nAnn Smith\r\n20\r\n"


class SaveAndAbortLines(unittest.TestCase):
    def test_save_lines_end_the_edit_and_stay_out_of_the_message(self):
        cases = [("/S", None), ("/sy ", b"1\r\n"), ("/ES", None), ("/esn", b"-1\r\n")]
        for line, result in cases:
            with self.subTest(line=line), start_editor(settings={"RESULT": "1"}) as s:
                # A longer line that starts with /S is text.
                s.send("hello\r/SAVE\r%s\r" % line)
                self.assertEqual(s.wait_exit(), 0)
                self.assertEqual(s.read("MSG.TXT"), b"hello\r\n/SAVE\r\n")
                if result is None:
                    self.assertFalse(s.exists("RESULT.ED"))
                else:
                    self.assertTrue(s.read("RESULT.ED").startswith(result))

    def test_line_removal_clearing_and_abort(self):
        with start_editor() as s:
            # On line 1 only the slash line goes.
            s.send("/RL\r")
            s.settle(0.2)
            self.assertEqual(window_rows(s, count=1), [""])
            self.assertEqual(s.cursor(), (1, 5))
            # On line 5 it takes line 4 with it; the cursor is on line 4.
            s.send("l1\rl2\rl3\rl4\r/RL\r")
            s.settle(0.2)
            self.assertEqual(window_rows(s, count=5), ["l1", "l2", "l3", "", ""])
            self.assertEqual(s.cursor(), (1, 8))
            # /RD goes and only redraws.
            s.send("/rd\r")
            s.settle(0.2)
            self.assertEqual(window_rows(s, count=5), ["l1", "l2", "l3", "", ""])
            self.assertEqual(s.cursor(), (1, 8))
            s.send("/CLR\r")
            s.settle(0.2)
            self.assertEqual(window_rows(s, count=5), [""] * 5)
            self.assertEqual(s.cursor(), (1, 5))
            s.send("kept\r/ABT\r")
            self.assertEqual(s.wait_exit(), 1)
            self.assertFalse(s.exists("MSG.TXT"))


class TitleLine(unittest.TestCase):
    def test_title_changed_where_the_host_allows_it(self):
        with start_editor(settings={"SETUP": "2", "RESULT": "1"},
                          files={"EDITOR.INF": EDITOR_INF}) as s:
            s.send("hello\r/TI\r")
            s.settle(0.2)
            self.assertEqual(s.cursor(), (18, 1))
            # Escape leaves the title as it was.
            s.key("esc")
            s.settle(0.5)
            self.assertIn("Old title", s.row(1))
            s.send("/ti\r")
            s.settle(0.2)
            s.send(" two\r")
            s.settle(0.2)
            self.assertIn("Old title two", s.row(1))
            s.send("/RD\r")  # the header is drawn again with the new title
            s.settle(0.2)
            self.assertIn("Old title two", s.row(1))
            self.assertEqual(save_and_exit(s), 0)
            self.assertEqual(s.read("MSG.TXT"), b"hello\r\n")
            # The changed title forces the result file, with save flag 0.
            self.assertEqual(s.read("RESULT.ED"), b"0\r\nOld title two\r\n")

    def test_title_in_colour_numbers_keeps_its_colours(self):
        # A host of kind 2 writes a colour code's colour as a number (byte 4
        # for colour 4); the edited title goes back in the same form.
        inf = EDITOR_INF.replace(b"Old title", b"Old \x03\x04red")
        with start_editor(settings={"SETUP": "2", "RESULT": "1", "BBS": "2"},
                          files={"EDITOR.INF": inf}) as s:
            s.send("hello\r/TI\r")
            s.settle(0.2)
            s.send(" two\r")
            s.settle(0.2)
            self.assertIn("Old red two", s.row(1))
            self.assertEqual(save_and_exit(s), 0)
            self.assertEqual(s.read("RESULT.ED"), b"0\r\nOld \x03\x04red\x03\x00 two\r\n")

    def test_title_line_is_text_where_the_host_does_not_allow_it(self):
        with start_editor(settings={"RESULT": "1"}) as s:
            s.send("hello\r/TI\r")
            s.settle(0.2)
            self.assertEqual(window_rows(s, count=3), ["hello", "/TI", ""])
            self.assertEqual(save_and_exit(s), 0)
            self.assertEqual(s.read("MSG.TXT"), b"hello\r\n/TI\r\n")
            self.assertFalse(s.exists("RESULT.ED"))


class ListingAndDialogues(unittest.TestCase):
    def test_listing_stopped_by_a_space(self):
        message = b"\x02Centred\r\nline two\r\nline three\r\n"
        with start_editor(files={"MSG.TXT": message}) as s:
            s.key("down", "down", "down")
            # The space is waiting when the listing starts: one line is listed.
            s.send("/LI\r ")
            s.wait_for("[PAUSE]")
            s.settle(0.2)
            self.assertEqual(s.row(1).rstrip(), "MSG.TXT")
            self.assertEqual(s.row(2).strip(), "Centred")
            self.assertTrue(s.row(2).startswith(" " * 30))
            self.assertNotIn("line two", s.text())
            s.send("x")  # the pause ends; the editor is back without the line
            s.wait_for("Max lines")
            s.settle(0.2)
            self.assertEqual(window_rows(s, count=4)[1:], ["line two", "line three", ""])
            self.assertEqual(s.cursor(), (1, 8))

    def test_setup_menu_lines_are_removed(self):
        # Any prefix of /DEFAULTS, in any case, a slash and blanks included,
        # opens the setup menu (left with Q once it shows) and goes.
        with start_editor() as s:
            s.send("a\r")
            for line in ("/d", "/ ", "/Def", "/DEFAULTS"):
                s.send(line + "\r")
                s.settle(0.2)
                if "Choice" in s.text():
                    s.send("q")
                    s.settle(0.2)
            # Not commands: a lone slash, a longer word, an unknown command.
            s.send("/\r/DEFAULTSX\r/XYZ\r")
            s.settle(0.2)
            self.assertEqual(save_and_exit(s), 0)
            self.assertEqual(s.read("MSG.TXT"), b"a\r\n/\r\n/DEFAULTSX\r\n/XYZ\r\n")


if __name__ == "__main__":
    unittest.main()
