"""Every end of a run leaves the console tidy for the host that goes on
there: the screen cleared, its last line saying what ended the run (when it
was not the caller's own choice), and the host's next output on a row of its
own. A hang-up once left the next output in the middle of the old screen."""
import os
import unittest

import pexpect

from caller_line import CallerRun
from harness import Session
from host_kit import STANDARD_ARGS, settings

HOST = '"$@"; echo EXIT=$?'
HUNG_UP = "The caller hung up; the editor has closed."
STALLED = "The caller stopped taking the screen for too long; the editor has closed."
IDLE = "You have been idle too long; the editor closed without saving your message."


class HostedSession(Session):
    """The editor run by the sh script HOST as "$@", as a host runs it."""

    def start(self):
        self.child = pexpect.spawn("/bin/sh", ["-c", HOST, "sh", os.path.join(self.home, "darividi")] + self.args,
                                   cwd=self.work, env=self.env, dimensions=(self.rows, self.cols), timeout=10)
        return self


def last_words(s):
    """The text rows of the console down to the host's "EXIT=" line."""
    rows = [r.rstrip() for r in s.screen.display]
    exit_row = next(i for i, r in enumerate(rows) if r.startswith("EXIT="))
    return [r for r in rows[:exit_row] if r] + [rows[exit_row]]


class TidyEnd(unittest.TestCase):
    def test_an_end_the_caller_did_not_choose_says_why(self):
        cases = (("hang-up", "serial", HUNG_UP), ("hang-up", "fd", HUNG_UP), ("stall", "fd", STALLED))
        for what, line, words in cases:
            with self.subTest(what=what, line=line), \
                    CallerRun(line, shell=HOST, settings={"WARNTIME": 0, "ABORTTIME": 2}) as run:
                if what == "hang-up":
                    run.send("typed")
                    run.wait_for("typed", local=True)
                    run.hang_up()
                else:
                    run.send("\x11L" * 400)  # redraws for a caller who reads no more
                    for _ in range(12):     # the operator's keys: not idle
                        run.local.send("q")
                        run.local.pump(0.5)
                run.local.wait_for("EXIT=1")
                self.assertEqual(last_words(run.local), [words, "EXIT=1"])

    def test_the_idle_limit_says_why(self):
        with HostedSession(args=STANDARD_ARGS, setup=lambda s: s.configure(settings(WARNTIME="0", ABORTTIME="1"))) as s:
            s.wait_for("EXIT=1", timeout=6)
            self.assertEqual(last_words(s), [IDLE, "EXIT=1"])

    def test_a_save_and_an_abort_leave_the_host_a_row_of_its_own(self):
        # The save's own notice is its last word, on a row of its own also
        # after the menu's question (without tag lines that question leaves
        # no room for it on its row); an abort from the menu ends as the abort
        # command does, on a cleared screen.
        for keys, words in (("\x0bX", ["Saving 1 line...", "EXIT=0"]), ("\x0bQ", ["EXIT=1"]),
                            ("\x1aAY", ["EXIT=1"]), ("\x1aS", ["Saving 1 line...", "EXIT=0"])):
            untagged = lambda s: s.configure(settings(TAG="Y"))
            with self.subTest(keys=keys), HostedSession(args=STANDARD_ARGS, setup=untagged) as s:
                s.wait_for("Max lines")
                s.send("some text" + keys)
                s.wait_for("EXIT=")
                s.settle(0.2)
                self.assertEqual(last_words(s)[-len(words):], words)
                self.assertEqual(s.cursor()[0], 1)


if __name__ == "__main__":
    unittest.main()
