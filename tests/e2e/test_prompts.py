"""Questions and notices that must stay readable, and the cursor the shell
finds when the editor has ended. Keys of DEFAULT.KEY: ^QP toggles the
column:line readout, ^QA replaces, ^QF searches, ^QI jumps to a line."""
import unittest

from editing_session import ABORT, MENU, SAVE_NOW, editor, lines_file, quiet_for

POSITION, REPLACE, SEARCH, JUMP = "\x11p", "\x11a", "\x11f", "\x11i"
STATUS_ROW, MESSAGE_ROW = 24, 25


class PromptTest(unittest.TestCase):
    def test_replace_question_stays_readable_with_the_position_readout_on(self):
        with editor(message=lines_file(["one cat", "two cat"])) as s:
            s.send(POSITION)
            s.wait_for("1:1")
            self.assertEqual(s.row(STATUS_ROW).strip(), "1:1")
            s.send(REPLACE)
            s.wait_for("Search for >")
            # The kept text is offered: the message line says what to do with it.
            self.assertIn("Type to replace it, Enter takes it", s.row(MESSAGE_ROW))
            s.send("cat\r")
            s.wait_for("Replace with >")
            s.send("dog\r")
            s.wait_for("Replace? [YNAQ]")
            quiet_for(s, 0.2)
            self.assertEqual(s.row(STATUS_ROW).strip(), "Replace? [YNAQ]")
            self.assertEqual(s.cursor(), (5, 5))
            s.send("y")
            s.wait_for("two cat")
            quiet_for(s, 0.2)
            self.assertEqual(s.row(STATUS_ROW).strip(), "Replace? [YNAQ]")  # the second match
            s.send("q")
            s.wait_for("Occurrences replaced: 1")
            s.send("\x04\x13")  # right and back: the notice goes, the position is unchanged
            quiet_for(s, 0.2)
            # Back in the editor the readout returns, and the info line is back.
            self.assertEqual(s.row(STATUS_ROW).strip(), "5:2")
            self.assertIn("Max lines", s.row(MESSAGE_ROW))
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"one dog\r\ntwo cat\r\n")

    def test_a_notice_is_not_covered_by_the_readout(self):
        # Each notice stays until the next key, readout on; that key brings the readout back.
        cases = [(SEARCH, "Search for >", "zzz\r", "No match found"),
                 (JUMP, "Jump to which line?", "999\r", "No such line"),
                 ("\x0bb", None, "", "Block Begin Line 1")]
        with editor(message=lines_file(["one cat", "two cat"])) as s:
            s.send(POSITION)
            s.wait_for("1:1")
            for keys, question, answer, notice in cases:
                s.send(keys)
                if question:
                    s.wait_for(question)
                s.send(answer)
                s.wait_for(notice)
                quiet_for(s, 0.3)
                self.assertIn(notice, s.row(STATUS_ROW))
                s.send("\x04\x13")  # right and back: the position is unchanged
                quiet_for(s, 0.2)
                self.assertEqual(s.row(STATUS_ROW).strip(), "1:1", notice)

    def test_a_jump_to_no_line_says_so_and_an_empty_answer_says_nothing(self):
        with editor(message=lines_file(["a", "b", "c"]), max_lines=50) as s:
            for answer in ("x\r", "99\r", "0\r"):
                s.send(JUMP)
                s.wait_for("Jump to which line?")
                s.send(answer)
                s.wait_for("No such line; the lines are numbered 1 to 49.")
                self.assertEqual(s.cursor(), (1, 5), answer)
                s.send("\x04")  # the next key wipes the notice
                s.send("\x13")
                quiet_for(s, 0.2)
                self.assertEqual(s.row(STATUS_ROW).strip(), "", answer)
            s.send(JUMP)
            s.wait_for("Jump to which line?")
            s.send("\r")
            quiet_for(s, 0.2)
            self.assertEqual(s.row(STATUS_ROW).strip(), "")
            s.send(JUMP + "3\r")
            quiet_for(s, 0.2)
            self.assertEqual(s.row(5).strip(), "c")

    def test_a_spell_check_without_questions_says_so(self):
        with editor(message=lines_file(["a clean line of words"])) as s:
            s.send(MENU)
            s.wait_for("[ASRDC")
            s.send("c")
            s.wait_for("found no word to question")
            self.assertIn("found no word to question", s.row(STATUS_ROW))
            self.assertEqual(s.row(5).rstrip(), "a clean line of words")  # back in the editor
            s.send(ABORT)
            self.assertEqual(s.wait_exit(), 1)


class WayOutTest(unittest.TestCase):
    def test_the_cursor_ends_below_the_last_row_drawn(self):
        # A window taller than the editor's 25 rows shows where the shell's
        # prompt lands: on the row below the message line, not in the text.
        for keys in (SAVE_NOW, MENU + "s"):
            with editor(message=lines_file(["hello", "world"]), pty_rows=30) as s:
                s.send("\x18\x04")  # into the text: the cursor on "world"
                s.send(keys)
                self.assertEqual(s.wait_exit(), 0, repr(keys))
                self.assertEqual(s.cursor(), (1, 26), repr(keys))
                self.assertEqual(s.row(6).rstrip(), "world", repr(keys))


if __name__ == "__main__":
    unittest.main()
