"""The caller's character set found out by asking the terminal (auto, the
default): UTF-8 and one-byte terminals that answer the cursor position query,
and one that does not answer, on the standard streams and on a caller's line
of their own, through the real telnet client too. Typed and shown right in
each case, saved as CP437, and nothing of the question or its answer in the
text or on the screen."""
import unittest

from caller_line import CallerRun
from editing_session import SAVE_NOW
from harness import Session

LAST_LINE = "\x11C"  # the line after the end of the message
BOXES = "\u250c\u2500\u2510\u2502"          # CP437 DA C4 BF B3
MESSAGE = BOXES.encode("cp437") + b"\r\n"
TYPED = "Caf\u00e9 \u00fcber \u00bd"
SAVED = MESSAGE + TYPED.encode("cp437") + b"\r\n"
ARGS = ["MSG.TXT", "79", "25", "200"]


def typed_as(terminal):
    return TYPED.encode("utf-8" if terminal == "utf8" else "cp437")


class StandardStreams(unittest.TestCase):
    def test_each_terminal_types_and_sees_its_characters_and_the_file_is_cp437(self):
        for terminal in ("utf8", "cp437", "mute"):
            with Session(args=ARGS, terminal=terminal,
                         setup=lambda s: s.write("MSG.TXT", MESSAGE)) as s:
                s.wait_for("Max lines")
                self.assertEqual(s.row(5).rstrip(), BOXES, terminal)
                self.assertTrue(s.row(1).startswith("Title : MSG.TXT"), (terminal, s.row(1)))
                s.send(LAST_LINE)
                s.send(typed_as(terminal))
                s.wait_for(TYPED)
                self.assertEqual(s.row(6).rstrip(), TYPED, terminal)
                self.assertNotIn("R", s.row(6))
                s.send(SAVE_NOW)
                self.assertEqual(s.wait_exit(), 0, terminal)
                self.assertEqual(s.read("MSG.TXT"), SAVED, terminal)
                # The question went out once; one-byte terminals got CP437.
                self.assertEqual(s.raw.count(b"\x1b[6n"), 1, terminal)
                self.assertEqual(BOXES.encode("utf-8") in s.raw, terminal == "utf8", terminal)

    def test_a_one_byte_line_turns_utf8_when_utf8_is_typed(self):
        with Session(args=ARGS, terminal="cp437", setup=lambda s: s.write("MSG.TXT", MESSAGE)) as s:
            s.wait_for("Max lines")
            s.send(LAST_LINE + "a")
            s.wait_for("a")
            start = len(s.raw)
            s.send(TYPED.encode("utf-8"))  # the terminal sends UTF-8 after all
            s.settle(0.3)
            # The screen is drawn again in UTF-8, and stays so.
            self.assertIn(BOXES.encode("utf-8"), s.raw[start:])
            s.send("\u2500".encode("utf-8"))
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"),
                             MESSAGE + b"a" + TYPED.encode("cp437") + b"\xc4\r\n")

    def test_a_fixed_character_set_asks_nothing(self):
        for charset, sent in (("cp437", BOXES.encode("cp437")), ("utf8", BOXES.encode("utf-8"))):
            with Session(args=ARGS, env={"DARIVIDI_CHARSET": charset},
                         setup=lambda s: s.write("MSG.TXT", MESSAGE)) as s:
                s.wait_for("Max lines")
                s.settle(0.1)
                self.assertNotIn(b"\x1b[6n", s.raw)
                self.assertIn(sent, s.raw)
                s.send(SAVE_NOW)
                self.assertEqual(s.wait_exit(), 0)


class CallersLine(unittest.TestCase):
    def run_caller(self, line, utf8, answers, telnet=False):
        with CallerRun(line, telnet=telnet, utf8=utf8, answers=answers,
                       files={"MSG.TXT": MESSAGE}) as run:
            if telnet and line != "telnet-client":
                run.caller.agree(rows=25)
            run.wait_for(BOXES)
            run.send(LAST_LINE)
            run.send(TYPED.encode("utf-8" if utf8 else "cp437"))
            run.wait_for(TYPED)
            self.assertTrue(run.caller.row(1).startswith("Title : MSG.TXT"), run.caller.text())
            run.send(SAVE_NOW)
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.read("MSG.TXT"), SAVED)
            self.assertNotIn(b"\x1b[6n", run.local.raw)  # the question is the caller's alone

    def test_a_callers_terminal_is_asked_on_their_own_line(self):
        for line, utf8, answers in (("serial", True, True), ("serial", False, True),
                                    ("serial", False, False), ("telnet-client", True, True),
                                    ("telnet-client", False, False)):
            with self.subTest(line=line, utf8=utf8, answers=answers):
                self.run_caller(line, utf8, answers)

    def test_a_telnet_line_gets_the_question_after_its_option_requests(self):
        self.run_caller("fd", True, True, telnet=True)


if __name__ == "__main__":
    unittest.main()
