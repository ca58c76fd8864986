"""The operator's keyboard macros, played by unbound Alt keys of the local
keyboard (the shipped DARIVIDI.KEY names Alt+letter "A" and the letter).

Each run starts with LOCAL on (the console is the operator's), a MACROS.LCL
of the test's own in the copied home, and an empty message; the saved
message file shows what the macros typed.
"""
import unittest

from caller_line import CallerRun
from host_kit import dos_text, open_editor, save_at_once, settings, wait_until

OPERATOR = settings(LOCAL="Y", DARIVIDIMACROS="Y")
ALT = {letter: "\x1b" + letter.lower() for letter in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}


def with_macros(*lines, config=OPERATOR):
    return open_editor(config=config, home_files={"MACROS.LCL": dos_text(*lines)})


def saved_lines(s):
    return s.read("MSG.TXT").split(b"\r\n")


class Macros(unittest.TestCase):
    def test_each_kind_and_line_conversion(self):
        s = with_macros(
            ":AG", "Hello", ":AG",
            ":AH", "Hello~", ":AH",
            "\"AT", "one", "", "~  two~", ":AT",
            # The colour code arrives as Ctrl-P, a colour key of the shipped
            # key files: what follows it is coloured.
            ":AK", "a\x034b~", ":AK",
            ":AF", "first~", ":AF", ":AF", "second~", ":AF")
        with s:
            for key in "GHTKF":
                s.send(ALT[key])
                s.settle(0.1)
            self.assertEqual(save_at_once(s), 0)
            self.assertEqual(saved_lines(s)[:4], [b"Hello", b"Helloone", b"", b"  twoa\x034bfirst\x030"])

    def test_a_centred_keystroke_line_is_the_centring_command(self):
        s = with_macros(":AC", "\x02Title", ":AC")
        with s:
            s.send(ALT["C"])
            s.settle(0.1)
            self.assertEqual(save_at_once(s), 0)
            self.assertEqual(saved_lines(s)[0], b"\x02Title")

    def test_unnamed_or_undefined_keys_and_the_setting_off_play_nothing(self):
        body = (":AG", "Hello", ":AG")
        for config, key in ((OPERATOR, ALT["J"]), (settings(LOCAL="Y"), ALT["G"])):
            with self.subTest(key=key), with_macros(*body, config=config) as s:
                s.send(key + "x")
                s.settle(0.1)
                self.assertEqual(save_at_once(s), 0)
                self.assertEqual(saved_lines(s)[0], b"x")

    def test_a_callers_extended_key_plays_nothing(self):
        # LOCAL off and no caller line: the standard streams are the caller's,
        # whose byte 0 and scan code (Alt+G) must not reach the macros.
        s = with_macros(":AG", "Hello", ":AG", config=settings(DARIVIDIMACROS="Y"))
        with s:
            s.send("\x00\x22x")
            s.settle(0.2)
            self.assertEqual(save_at_once(s), 0)
            self.assertEqual(saved_lines(s)[0], b"x")

    def test_a_callers_extended_key_on_the_line_plays_nothing(self):
        macros = dos_text(":AG", "Hello", ":AG")
        with CallerRun("serial", settings={"DARIVIDIMACROS": "Y"}, home_files={"MACROS.LCL": macros}) as run:
            run.send("\x00\x22x")  # Alt+G as the PC keyboard gives it
            run.local.send(ALT["G"])  # the operator's own plays
            run.wait_for("Hello", local=True)
            run.settle(0.2)
            run.send("\x0bX")
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.read("MSG.TXT"), b"xHello\r\n")

    def test_a_keystroke_macro_too_big_for_the_queue_plays_what_fits(self):
        s = with_macros(":AG", "x" * 1100 + "~", ":AG")
        with s:
            s.send(ALT["G"])
            s.wait_for("Macro too long: 1023 of 1100 keystrokes played")
            s.send("y")
            s.settle(0.3)
            self.assertEqual(save_at_once(s), 0)
            text = b"".join(saved_lines(s))
            self.assertEqual(text.count(b"x"), 1023)
            self.assertEqual(text.count(b"y"), 1)  # typed after the macro, not lost

    def test_a_command_macro_runs_its_batch_file_and_removes_it(self):
        s = with_macros(";AL", 'echo "ran $0" > OUT.TXT', "ls > LISTING.TXT", ":AL",
                        config=OPERATOR)
        with s:
            s.send("kept")
            s.settle(0.1)
            before = s.text()
            s.send(ALT["L"])
            wait_until(lambda: s.exists("OUT.TXT") and not s.exists("TEMP$$$$.BAT"))
            s.settle(0.3)
            self.assertEqual(s.read("OUT.TXT"), b"ran TEMP$$$$.BAT\n")
            self.assertIn(b"TEMP$$$$.BAT", s.read("LISTING.TXT"))  # it existed while it ran
            self.assertFalse(s.exists("TEMP$$$$.BAT"))
            self.assertEqual(s.text(), before)
            self.assertEqual(save_at_once(s), 0)
            self.assertEqual(saved_lines(s)[0], b"kept")


if __name__ == "__main__":
    unittest.main()
