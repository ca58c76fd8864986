"""Keys the bindings do not name: a modified cursor or function key arrives as
one escape sequence and is dropped with all its bytes, on the standard streams
(the caller's there) and on a caller's line of their own; a lone Esc and a
letter still work as bound."""
import unittest

from caller_line import CallerRun
from editing_session import SAVE_NOW, editor, quiet_for

# Shift-Up, Shift-F5, Ctrl-PageUp, Alt-F1, Ctrl-Shift-Right with an
# intermediate-free parameter list, and an SS3 key no binding names.
UNBOUND = "\x1b[1;2A" "\x1b[15;2~" "\x1b[5;5~" "\x1b[1;3P" "\x1b[1;6C" "\x1bOx"
MESSAGE = b"hello\r\n"


class UnboundKeys(unittest.TestCase):
    def test_unbound_sequences_type_nothing_on_the_standard_streams(self):
        with editor(message=MESSAGE) as s:
            s.send(UNBOUND)
            quiet_for(s, 0.3)
            self.assertEqual(s.row(5).rstrip(), "hello")
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), MESSAGE)

    def test_text_typed_ahead_of_an_unbound_key_is_shown(self):
        # The text and the key in one read, as type-ahead or a slow line
        # brings them: the window once stayed as it was until the next key.
        with editor(message=MESSAGE) as s:
            for key in ("\x1b[1;2A", "\x1bS"):
                s.send("abc" + key)
                quiet_for(s, 0.3)
                self.assertEqual(s.row(5).rstrip(), "abchello", repr(key))
                s.send("\x7f" * 3)
                quiet_for(s, 0.2)

    def test_unbound_sequences_type_nothing_on_a_callers_line(self):
        with CallerRun("serial", files={"MSG.TXT": MESSAGE}) as run:
            for key in UNBOUND.split("\x1b")[1:]:   # one key a read, as a terminal sends them
                run.send("\x1b" + key)
                run.settle(0.05)
            run.send(SAVE_NOW)
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.read("MSG.TXT"), MESSAGE)

    def test_with_the_control_keys_only_file_cursor_keys_open_nothing(self):
        # PLAIN binds Esc alone and no cursor key: the arrows and F1 a
        # terminal sends all the same are dropped whole, one key a read as
        # typed, rather than opening the exit menu (Up then asked whether to
        # abort, Right started the spell check) or typing "OP".
        with editor(message=MESSAGE, extra_args=["/KEY:PLAIN"]) as s:
            for key in ("\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1bOP", "\x1b[5~"):
                s.send(key)
                quiet_for(s, 0.3)
                self.assertEqual(s.row(5).rstrip(), "hello", repr(key))
                self.assertEqual(s.row(24).strip(), "", repr(key))
            s.send("\x1b")
            s.wait_for("[ASRDC")
            s.send("S")
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), MESSAGE)

    def test_a_lone_escape_then_a_letter_still_opens_the_exit_menu(self):
        with editor(message=MESSAGE) as s:
            s.send("\x1b")
            s.wait_for("[ASRDC")
            s.send("S")
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), MESSAGE)


if __name__ == "__main__":
    unittest.main()
