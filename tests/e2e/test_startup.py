"""The start-up through the real program: the screen size, line width and line
limit from the command line, the host hook, the title and destination read
from the host's screen, and the start-ups that end before editing.
"""
import os
import unittest

from caller_line import CallerRun
from harness import ROOT, Session, run_plain
from host_kit import (LINES_BY_TENS, STANDARD_ARGS, dos_text, leave_unsaved, message_line,
                      open_editor, save_at_once, settings, user_record)


NO_LIMITS = ",".join(["0"] * 11)


class ScreenAndLimits(unittest.TestCase):
    def test_screen_rows_are_rounded_to_a_supported_height(self):
        # (pty rows, parameter 3 or None, the row the message line is on)
        cases = [(25, None, 25), (30, "28", 25), (43, "0", 43), (50, "55", 50),
                 (50, "300", 43), (60, None, 60), (44, "44", 43)]
        for pty, param, want in cases:
            with self.subTest(pty=pty, param=param):
                args = ["MSG.TXT", "79"] + ([param] if param else [])
                with open_editor(args=args, rows=pty) as s:
                    self.assertTrue(s.row(want).startswith("Max lines: 3999"),
                                    "row %d: %r" % (want, s.row(want)))
                    s.close()

    def test_callers_row_preference_wins_unrounded(self):
        with open_editor(args=["MSG.TXT", "79", "43"], rows=43,
                         home_files={"USER.TAG": user_record(pref_rows=30)}) as s:
            self.assertTrue(s.row(30).startswith("Max lines:"), s.text())
            leave_unsaved(s)

    def test_line_width_from_parameter_two(self):
        full = "[...|....1....|....2....|....3....|....4....|....5....|....6....|....7....|...]"
        for param, ruler in [("40", full[:39] + "]"), ("100", full), ("0", full), ("-5", full)]:
            with self.subTest(param=param):
                with open_editor(args=["MSG.TXT", param, "25", "200"]) as s:
                    self.assertEqual(s.row(4).rstrip(), ruler)
                    if param == "40":
                        s.send(("word " * 10).strip())
                        s.settle(0.15)
                        self.assertEqual(s.row(5).rstrip(), ("word " * 8).rstrip())
                        self.assertEqual(s.row(6).rstrip(), "word word")
                    s.close()

    def test_line_limit_from_parameter_four_and_the_security_level(self):
        # SETUP 2 gives the level; LINES entry 0 keeps parameter 4's value.
        def inf(level):
            return dos_text("T", "D", "5", "A", "N", str(level))
        cases = [("5000", NO_LIMITS, 0, "3999"), ("4000", NO_LIMITS, 0, "4000"), (None, NO_LIMITS, 0, "3999"),
                 ("200", LINES_BY_TENS, 5, "10"), ("200", LINES_BY_TENS, 25, "20"),
                 ("200", LINES_BY_TENS, 200, "4000"), ("200", NO_LIMITS, 90, "200")]
        for param, lines, level, want in cases:
            with self.subTest(param=param, lines=lines, level=level):
                args = ["MSG.TXT", "79", "25"] + ([param] if param else [])
                with open_editor(args=args, config=settings(SETUP=2, LINES=lines),
                                 files={"EDITOR.INF": inf(level)}) as s:
                    self.assertTrue(message_line(s).startswith("Max lines: %s " % want),
                                    message_line(s))
                    s.close()

    def test_b0_switch_runs_a_configured_port_locally(self):
        # "/B:0" takes the caller's line away: no device is opened and the
        # standard streams are the caller's, without the operator's local
        # text beside the line count; "/B:19200" keeps the line.
        with open_editor(args=STANDARD_ARGS + ["/B:0"], config=settings(COMPORT=2),
                         env={"DARIVIDI_PORT": "/nonexistent/port"}) as s:
            self.assertNotIn("Settings: DEFAULT", message_line(s))
            s.close()
        with CallerRun("serial", args=STANDARD_ARGS + ["/B:19200"]) as run:
            self.assertIn("Settings: DEFAULT", run.local.row(25))
            self.assertNotIn("Settings: DEFAULT", run.caller.row(25))


class SettingsAndCharset(unittest.TestCase):
    def test_set_switch_names_the_settings_file_in_any_case(self):
        cfg = settings(LOCAL="Y", LINES=",".join(["77"] * 11))
        with open_editor(args=STANDARD_ARGS + ["/set:local"],
                         home_files={"CONFIG/LOCAL.DEF": cfg}) as s:
            self.assertIn("Max lines: 77", message_line(s))
            self.assertIn("Settings: local", message_line(s))
            s.close()
        s = Session(start=False)
        try:
            code, out = run_plain(STANDARD_ARGS + ["-SET:NOPE"], cwd=s.work, home=s.home)
            self.assertEqual(code, 1)
            self.assertIn(("%s/CONFIG/NOPE.SET not found." % s.home).encode(), out)
        finally:
            s.close()

    def test_pc_characters_reach_the_terminal_in_its_character_set(self):
        # Byte 176 (light shade) of the loading bar: UTF-8 for a UTF-8
        # terminal, the byte itself when the host asks for CP437.
        for charset, shade in [(None, "\u2591".encode()), ("cp437", b"\xb0")]:
            with self.subTest(charset=charset):
                env = {"DARIVIDI_CHARSET": charset} if charset else None
                with open_editor(env=env, files={"MSG.TXT": b"twenty bytes or more\r\n"}) as s:
                    self.assertIn(b"Loading File", s.raw)
                    self.assertIn(shade, s.raw)
                    if charset:
                        self.assertNotIn("\u2591".encode(), s.raw)
                    s.close()

class MissingKeyFile(unittest.TestCase):
    def test_missing_key_file_pauses_with_the_prompt_then_uses_default(self):
        # The notice (strings 125 to 127) waits for a key under a visible
        # "[PAUSE]", which the key then blanks out.
        with open_editor(args=STANDARD_ARGS + ["/KEY:vt100"], ready="[PAUSE]") as s:
            out = s.raw.replace(b"\r\r\n", b"\r\n")
            self.assertIn(("%s/CONFIG/vt100.KBD not found.\r\n" % s.home).encode(), out)
            self.assertTrue(out.endswith(b"setup menu.\r\n[PAUSE]" + b"\b" * 7), out[-80:])
            s.send("x")
            s.wait_for("Max lines:")
            self.assertIn(b"[PAUSE]" + b"\b" * 7 + b" " * 7 + b"\b" * 7, s.raw)
            self.assertNotIn("[PAUSE]", s.text())
            self.assertEqual(leave_unsaved(s), 1)
            s.close()


    def test_cursor_key_at_the_missing_key_file_pause_types_nothing(self):
        with open_editor(args=STANDARD_ARGS + ["/KEY:vt100"], ready="[PAUSE]") as s:
            s.send("\x1b[A")
            s.wait_for("Max lines:")
            s.settle(0.3)
            self.assertNotIn("[A", s.text())
            self.assertEqual(leave_unsaved(s), 1)
            s.close()


class HostHook(unittest.TestCase):
    def test_zirk_fp_is_checked_before_anything_else(self):
        # Only characters 1-4 and 6-9 are digits to check.
        for value in ["", "12AB:0100", "12ab-01ff", "12AB", "12AB:0100XYZ"]:
            with self.subTest(value=value):
                with open_editor(env={"ZIRK_FP": value}) as s:
                    self.assertEqual(leave_unsaved(s), 1)
        for value in ["12AG:0100", "12AB:01G0", "1 AB:0100"]:
            with self.subTest(value=value):
                s = Session(start=False)
                try:
                    os.remove(s.path("CONFIG/DEFAULT.SET", where="home"))
                    code, out = run_plain(STANDARD_ARGS, cwd=s.work, home=s.home,
                                          env={"ZIRK_FP": value})
                    self.assertEqual((code, out), (1, b"Hex Error!\r\n"))
                    # Nothing was read or made: the settings were never compiled.
                    self.assertFalse(s.exists("CONFIG/DEFAULT.SET", where="home"))
                finally:
                    s.close()


class StartsThatEndAtOnce(unittest.TestCase):
    def test_no_message_file_named(self):
        s = Session(start=False)
        try:
            code, out = run_plain([], cwd=s.work, home=s.home)
            self.assertEqual(code, 1)
            self.assertIn(b"No message file was named on the command line", out)
            # With BBS 2 the message file is always MSGTMP, so none is needed.
            s.configure(settings(BBS=2))
            s.args = []
            s.start()
            s.wait_for("Max lines:")
            self.assertEqual(leave_unsaved(s), 1)
        finally:
            s.close()


class HeaderFromHostScreen(unittest.TestCase):
    def test_title_and_destination_from_the_snapshot(self):
        chain = dos_text("3", "Owl", "Ann", *(["x"] * 12))
        # (SETUP, BBS, screen rows above the cursor or None, title, destination)
        cases = [
            (3, 1, ["Title: Hello", "Post on General Chat?"], "Hello", "General Chat"),
            (1, 1, ["Some banner", "<Blue Fox> #12"], "<Blue Fox> #12", "Blue Fox"),
            (3, 1, ["[1] Local [Main]", "Title: One", "Title: Two"], "Two", "Main"),
            (3, 1, None, "", "Message Base"),
            (3, 2, ["Enter message title", "> Hello", "To: Blue Fox", ""], " Hello", "Blue Fox"),
            (1, 2, ["nothing here"], "Can't Tell", "Can't Tell"),
            # Control bytes of the host's screen are not passed to the terminal.
            (3, 1, ["Title: A\x1b[2JB"], "A [2JB", "Message Base"),
        ]
        for setup, bbs, rows, title, dest in cases:
            with self.subTest(setup=setup, bbs=bbs, rows=rows):
                files = {"CHAIN.TXT": chain}
                env = None
                if rows is not None:
                    files["HOST.SCR"] = "\n".join(rows) + "\n"
                    env = {"DARIVIDI_SCREEN": "HOST.SCR"}
                with open_editor(config=settings(SETUP=setup, BBS=bbs), files=files, env=env) as s:
                    self.assertEqual(s.row(1).rstrip(), ("Title : " + title).rstrip())
                    self.assertEqual(s.row(2).rstrip(), ("To    : " + dest).rstrip())
                    s.close()

    def test_other_sources_keep_their_own_title(self):
        # SETUP 2 names the title itself; the host's screen is not read.
        files = {"EDITOR.INF": dos_text("From the file", "Area", "5", "A", "N", "10"),
                 "HOST.SCR": "Title: From the screen\n"}
        with open_editor(config=settings(SETUP=2, BBS=1), files=files,
                         env={"DARIVIDI_SCREEN": "HOST.SCR"}) as s:
            self.assertEqual(s.row(1).rstrip(), "Title : From the file")
            s.close()


class SampleRun(unittest.TestCase):
    def test_the_make_run_command_line(self):
        # What `make run` does: the sample message in a scratch directory,
        # width 79, the terminal's own height, 200 lines.
        with open(os.path.join(ROOT, "data", "sample", "MESSAGE.TXT"), "rb") as f:
            sample = f.read()
        with open_editor(args=["MSG.TXT", "79", "30", "200"], rows=30,
                         files={"MSG.TXT": sample}) as s:
            self.assertEqual(s.row(5).rstrip(), "Hello,")
            self.assertEqual(save_at_once(s), 0)
            self.assertEqual(s.read("MSG.TXT"), sample)


if __name__ == "__main__":
    unittest.main()
