"""`make run` as a newcomer meets it: the operator at the console, a local
logon with the shipped LOCAL.DEF on the sample message. The test runs the
Makefile's own recipe (its `sample` part, which `make run` runs after building
the home) with the copied test home, in an 80x25 pseudo-terminal.
"""
import os
import unittest

import pexpect

from harness import ROOT, Session

SHELL_KEY = "\x1b[1;7A"   # Ctrl+Alt+Up: the shipped DOSKEY
CHAT_KEY = "\x1b[1;4A"    # Shift+Alt+Up: the shipped CHATKEY


class MakeRunSession(Session):
    def start(self):
        args = ["-s", "--no-print-directory", "-C", ROOT, "sample",
                "RUNHOME=" + self.home, "SCRATCH=" + self.work]
        self.child = pexpect.spawn("make", args, env=self.env, dimensions=(self.rows, self.cols), timeout=10)
        return self


def click(s, col, row):
    """A left click at the cell, as a terminal reports it (SGR mouse mode)."""
    s.send("\x1b[<0;%d;%dM\x1b[<0;%d;%dm" % (col, row, col, row))


class MakeRun(unittest.TestCase):
    def test_the_operators_tools_work_on_the_sample(self):
        with MakeRunSession(env={"SHELL": "/bin/sh"}) as s:
            s.wait_for("Max lines")
            s.settle(0.2)
            self.assertTrue(s.row(1).startswith("Title : A sample message to try the editor on"))
            self.assertEqual(s.row(2).rstrip(), "To    : All")
            self.assertIn(b"\x1b[?1000h", s.raw)  # the mouse is asked for
            click(s, 8, 7)
            s.settle(0.2)
            self.assertEqual(s.cursor(), (8, 7))
            s.send("\x1bg")  # Alt+G plays the shipped greeting
            s.wait_for("Hello, this is the system operator speaking.")
            s.send(CHAT_KEY)
            s.wait_for("Chat mode: no caller")
            s.send("\x1b")
            s.wait_for("Max lines")
            s.send(SHELL_KEY)
            s.wait_for("DOS Shell... Type EXIT to return to DARIVidi...")
            s.send("echo in the shell\r")
            s.wait_for("in the shell")
            s.send("exit\r")
            s.wait_for("Max lines")
            s.send("\x0bX")
            s.wait_for("darividi ended with exit code 0")
            with open(os.path.join(s.work, "MSG.TXT"), "rb") as f:
                self.assertIn(b"Hello, this is the system operator speaking.", f.read())


if __name__ == "__main__":
    unittest.main()
