"""The compile-all run: "-F" or "/F" as the only parameter compiles every
definition file of the configuration directory and ends."""
import os
import unittest

import pexpect

from harness import Session, run_plain

QUESTION = b"Show each step while compiling? (Y/N) "


class CompileAllTest(unittest.TestCase):
    @staticmethod
    def lines_of(s):
        # Each line ends with CR LF; until the keyboard is in raw mode the pty
        # adds its own CR before the LF.
        return s.raw.replace(b"\r\r\n", b"\n").replace(b"\r\n", b"\n")

    def run_to_end(self, s, answer):
        s.wait_for("(Y/N)")
        s.send(answer)
        code = s.wait_exit()
        return code, self.lines_of(s)

    def test_compiles_every_file_without_trace(self):
        with Session(args=["-F"]) as s:
            code, out = self.run_to_end(s, "x?n")  # keys other than Y and N are passed over
            self.assertEqual(code, 0)
            self.assertIn(b"DARIVidi: compiling every configuration file\n\n"
                          b"Configuration directory: " + s.path("CONFIG/", "home").encode(), out)
            self.assertIn(QUESTION + b"N\n", out)
            for name in ("DEFAULT.DEF", "DEFAULT.KEY", "PLAIN.KEY"):
                self.assertIn(b"Working on " + name.encode() + b"\n", out)
            self.assertTrue(out.endswith(b"\nDone!\n"), out[-60:])
            self.assertNotIn(b"Loading Defaults...", out)
            for name in ("DEFAULT.SET", "DEFAULT.KBD", "PLAIN.KBD"):
                self.assertTrue(s.exists("CONFIG/" + name, "home"), name)
            self.assertEqual(len(s.read("CONFIG/DEFAULT.SET", "home")), 336)
            self.assertTrue(s.exists("DARIVIDI.IDX", "home"))

    def test_trace_on_request(self):
        with Session(args=["/f"]) as s:
            code, out = self.run_to_end(s, "y")
            self.assertEqual(code, 0)
            self.assertIn(QUESTION + b"Y\n", out)
            self.assertIn(b"\nWorking on DEFAULT.DEF\n\nLoading Defaults...\n", out)
            self.assertIn(b'Handling "ESCTICKS" - Param [300]\n', out)
            self.assertIn(b"Handling : CursorUp  1...2...3...4...\n", out)
            self.assertIn(b"Saving bindings...\n  Total Bindings: ", out)
            self.assertTrue(out.endswith(b"\nDone!\n"))

    def test_definition_errors(self):
        def setup(s):
            s.configure("TABSTOP: [4]\r\nWIDTH: [3]\r\n", "A.DEF")
            s.configure(":CursorUp:\r\n" + "x" * 16 + "\r\n", "LONG.KEY")
        with Session(args=["-F"], setup=setup) as s:
            code, out = self.run_to_end(s, "n")
            self.assertEqual(code, 1)
            self.assertIn(b'Working on A.DEF\nERROR!  Unknown Setting "WIDTH"\nIgnoring it.\n', out)
            self.assertIn(b"Error! Definition too long on line 2\nUnder heading of CursorUp\n"
                          b"Program halted.\n", out)
            self.assertTrue(s.exists("CONFIG/A.SET", "home"))
            self.assertFalse(s.exists("CONFIG/LONG.KBD", "home"))
            self.assertNotIn(b"Done!", out)

    def test_missing_string_file(self):
        with Session(args=["-F"], setup=lambda s: os.remove(s.path("DARIVIDI.STR", "home"))) as s:
            code = s.wait_exit()
            out = self.lines_of(s)
            self.assertEqual(code, 1)
            self.assertIn(b"Could not find " + s.path("DARIVIDI.STR", "home").encode() +
                          b"\nProgram aborted.\n", out)

    def test_closed_keyboard_answers_no(self):
        with Session(args=["-F"], start=False) as s:
            code, out = run_plain(["-F"], cwd=s.work, home=s.home, stdin=b"")
            self.assertEqual(code, 0)
            self.assertIn(QUESTION + b"N\r\n", out)
            self.assertTrue(out.endswith(b"Done!\r\n"))

    def test_keyboard_mode_is_restored(self):
        with Session(args=["-F"], start=False) as s:
            script = 'stty -g; "%s" -F; stty -g' % os.path.join(s.home, "darividi")
            child = pexpect.spawn("/bin/sh", ["-c", script], cwd=s.work, timeout=10)
            child.expect(rb"(\S+)\r\n")
            before = child.match.group(1)
            child.expect_exact(b"(Y/N)")
            child.send(b"n")
            child.expect_exact(b"Done!")
            child.expect(rb"\n(\S+:\S+)\r\n")
            self.assertEqual(child.match.group(1), before)
            child.expect(pexpect.EOF)


if __name__ == "__main__":
    unittest.main()
