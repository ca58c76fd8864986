"""The ways out of the editor: the exit menu, the save commands on a line of
their own, the result files and the reply notice, with their exit codes."""
import struct
import unittest

from editing_session import (ABORT, MENU, MENU_PROMPT, SAVE, SAVE_NOW, editor, quiet_for,
                             typed, user_record)
from harness import KEY

PROMPT_WITH_TAG = "Exit: (A)bort (S)ave (R)esume (D)efaults (C)heck spelling (T)agline [ASRDCT] >"
PROMPT_NO_TAG = "Exit: (A)bort (S)ave (R)esume (D)efaults (C)heck spelling [ASRDC] >"
REALLY = "Really throw this message away? (y/N)"
REPLY_QUESTION = "Want a reply?"
REPLY_HELP = "Y, N or M put a note at the top"


def open_menu(s, keys=MENU):
    s.send(keys)
    s.wait_for(MENU_PROMPT)
    quiet_for(s, 0.1)


class ExitMenu(unittest.TestCase):
    def test_save_from_the_menu(self):
        with editor() as s:
            typed(s, "hello")
            open_menu(s)
            self.assertEqual(s.row(24).rstrip(), PROMPT_WITH_TAG)
            s.send("s")  # letters are taken in either case
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"hello\r\n")

    def test_abort_asks_first_and_leaves_files_alone(self):
        with editor(settings={"RESULT": 1}, files={"RESULT.ED": b"old\r\n"}) as s:
            typed(s, "hello")
            open_menu(s)
            s.send("a")
            s.wait_for(REALLY)
            # From column 6, after the menu's lead-in, no word cut.
            self.assertEqual(s.row(24).rstrip(), "Exit: " + REALLY)
            typed(s, "\r")  # Enter means no: back to editing
            self.assertNotIn(MENU_PROMPT, s.text())
            typed(s, " again")
            self.assertEqual(s.row(5).rstrip(), "hello again")

            open_menu(s)
            s.send("a")
            s.wait_for(REALLY)
            s.send("y")
            self.assertEqual(s.wait_exit(), 1)
            self.assertFalse(s.exists("MSG.TXT"))
            self.assertEqual(s.read("RESULT.ED"), b"old\r\n")

    def test_resume_by_letter_and_by_escape(self):
        with editor() as s:
            typed(s, "x")
            open_menu(s)
            typed(s, "r")
            self.assertEqual(s.row(24).strip(), "")
            self.assertTrue(s.row(25).startswith("Max lines"))
            typed(s, "y")
            open_menu(s, KEY["esc"])  # a lone Escape opens the menu too ...
            typed(s, KEY["esc"], quiet=0.3)  # ... and in the menu counts as R
            self.assertEqual(s.row(24).strip(), "")
            typed(s, "z")
            self.assertEqual(s.row(5).rstrip(), "xyz")
            # ExitSave shows the prompt and takes S without a key.
            s.send(SAVE)
            self.assertEqual(s.wait_exit(), 0)
            self.assertIn(PROMPT_WITH_TAG, s.text())
            self.assertEqual(s.read("MSG.TXT"), b"xyz\r\n")

    def test_cursor_keys_at_the_menu_type_nothing(self):
        # An arrow key begins with Escape; its other bytes are no menu letters
        # and must not reach the text either.
        with editor() as s:
            typed(s, "hello")
            open_menu(s)
            typed(s, KEY["up"], quiet=0.3)
            self.assertEqual(s.row(24).rstrip(), PROMPT_WITH_TAG)  # still asking
            s.send("a")
            s.wait_for(REALLY)
            typed(s, KEY["left"] + "\r", quiet=0.3)
            self.assertEqual(s.row(5).rstrip(), "hello")
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"hello\r\n")

    def test_delete_key_on_the_local_keyboard_does_not_save(self):
        # With the local keyboard's PC keys, Delete arrives as byte 0 and scan
        # code 83, which is the letter S.
        with editor(settings={"LOCAL": "Y"}) as s:
            typed(s, "hello")
            open_menu(s)
            typed(s, KEY["del"], quiet=0.3)
            self.assertTrue(s.child.isalive())
            self.assertFalse(s.exists("MSG.TXT"))
            s.send("r")
            typed(s, "!")
            self.assertEqual(s.row(5).rstrip(), "hello!")

    def test_no_tag_line_choice_while_tag_lines_are_off(self):
        with editor(settings={"TAG": "Y"}) as s:
            typed(s, "x")
            open_menu(s)
            self.assertEqual(s.row(24).rstrip(), PROMPT_NO_TAG)
            typed(s, "t")  # not offered, so not taken
            self.assertEqual(s.row(24).rstrip(), PROMPT_NO_TAG)
            self.assertTrue(s.child.isalive())
            s.send("S")
            self.assertEqual(s.wait_exit(), 0)


class SaveCommandsOnTheirOwnLine(unittest.TestCase):
    def test_slash_s_saves_at_once_without_the_menu(self):
        with editor() as s:
            typed(s, "first\r")
            s.send("/s\r")
            self.assertEqual(s.wait_exit(), 0)
            self.assertNotIn(MENU_PROMPT, s.text())
            self.assertEqual(s.read("MSG.TXT"), b"first\r\n")

    def test_slash_abt_leaves_without_saving(self):
        with editor(message=b"kept\r\n") as s:
            typed(s, KEY["end"] + " changed\r")
            s.send("/ABT\r")
            self.assertEqual(s.wait_exit(), 1)
            self.assertNotIn(MENU_PROMPT, s.text())
            self.assertEqual(s.read("MSG.TXT"), b"kept\r\n")


def editor_inf(title, destination="ALL"):
    return ("%s\r\n%s\r\n7\r\nBlue Fox\r\nAnne Example\r\n20\r\n" % (title, destination)).encode()


class ResultFiles(unittest.TestCase):
    def test_result_ed(self):
        # (last line, RESULT.ED afterwards: None when there is none)
        cases = [
            ("/SY", b"1\r\nMSG.TXT\r\n"),
            ("/sn ", b"-1\r\nMSG.TXT\r\n"),
            ("/S", None),  # no flag, title unchanged: a stale file is deleted
        ]
        for last, want in cases:
            with self.subTest(last=last), editor(settings={"RESULT": 1},
                                                 files={"RESULT.ED": b"stale\r\n"}) as s:
                typed(s, "text\r" + last)
                s.send(SAVE_NOW)
                self.assertEqual(s.wait_exit(), 0)
                self.assertEqual(s.read("MSG.TXT"), b"text\r\n")
                if want is None:
                    self.assertFalse(s.exists("RESULT.ED"))
                else:
                    self.assertEqual(s.read("RESULT.ED"), want)

    def test_fedit_inf_cuts_the_title_at_80(self):
        title = "".join(chr(ord("a") + n % 26) for n in range(85))
        with editor(settings={"RESULT": 2, "SETUP": 2},
                    files={"EDITOR.INF": editor_inf(title)}) as s:
            typed(s, "text\r/SY")
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            record = s.read("FEDIT.INF")
            self.assertEqual(len(record), 84)
            self.assertEqual(record[0], 80)
            self.assertEqual(record[1:81], title[:80].encode())
            self.assertEqual(record[81], 0)
            self.assertEqual(record[82:84], b"\x01\x00")
            self.assertFalse(s.exists("EDITOR.INF"))  # the drop file is the host's to remake

    def test_fedit_inf_flag_and_untouched_without_news(self):
        for last, want in (("/SN", struct.pack("<h", -1)), ("", None)):
            with self.subTest(last=last), editor(settings={"RESULT": 2},
                                                 files={"FEDIT.INF": b"old"}) as s:
                typed(s, "text\r" + last)
                s.send(SAVE_NOW)
                self.assertEqual(s.wait_exit(), 0)
                record = s.read("FEDIT.INF")
                if want is None:
                    self.assertEqual(record, b"old")
                else:
                    self.assertEqual((len(record), record[0], record[1:8], record[82:84]),
                                     (84, 7, b"MSG.TXT", want))


class ReplyNotice(unittest.TestCase):
    def reply_editor(self, reply_setting, preference):
        return editor(settings={"REPLY": reply_setting},
                      home_files={"USER.TAG": user_record(PrefReply=preference)})

    def test_question_help_and_note(self):
        with self.reply_editor(2, 2) as s:
            typed(s, "hello")
            s.send(SAVE_NOW)
            s.wait_for(REPLY_QUESTION)
            typed(s, "?")
            self.assertTrue(s.row(24).startswith(REPLY_HELP), s.row(24))
            s.send("y")
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"),
                             b"*** Please reply to this message. ***\r\n\r\nhello\r\n")

    def test_q_goes_back_unsaved_and_enter_saves_without_a_note(self):
        with self.reply_editor(2, 2) as s:
            typed(s, "hello")
            s.send(SAVE_NOW)
            s.wait_for(REPLY_QUESTION)
            typed(s, "q")
            self.assertEqual(s.row(24).strip(), "")
            self.assertFalse(s.exists("MSG.TXT"))
            typed(s, "!")
            self.assertEqual(s.row(5).rstrip(), "hello!")
            open_menu(s)
            s.send("S")
            s.wait_for(REPLY_QUESTION)
            s.send("\r")
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"hello!\r\n")

    def test_no_question_when_the_mode_does_not_ask(self):
        # The setting caps the preference: private mail only, and the
        # destination (the home directory here) is no mail address. A caller
        # who wants no questions is not asked either.
        for reply_setting, preference in ((1, 2), (2, 0)):
            with self.subTest(setting=reply_setting, preference=preference), \
                    self.reply_editor(reply_setting, preference) as s:
                typed(s, "hello")
                s.send(SAVE_NOW)
                self.assertEqual(s.wait_exit(), 0)
                self.assertNotIn(REPLY_QUESTION, s.text())
                self.assertEqual(s.read("MSG.TXT"), b"hello\r\n")

    def test_private_mail_is_asked_about(self):
        # The caller's record is made on the first run; the second run finds
        # it with the preference "private mail only".
        with editor(settings={"SETUP": 2, "REPLY": 2},
                    files={"EDITOR.INF": editor_inf("Hi", "fox@example.org")}) as s:
            s.send(ABORT)
            self.assertEqual(s.wait_exit(), 1)
            users = bytearray(s.read("USER.TAG", where="home"))
            self.assertEqual(len(users), 800)
            users[400 + 278] = 1
            s.write("USER.TAG", bytes(users), where="home")
            s.write("EDITOR.INF", editor_inf("Hi", "fox@example.org"))
            s.start()
            s.wait_for("Max lines")
            typed(s, "hello")
            s.send(SAVE_NOW)
            s.wait_for(REPLY_QUESTION)
            s.send("n")
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"),
                             b"*** No reply is needed. ***\r\n\r\nhello\r\n")


if __name__ == "__main__":
    unittest.main()
