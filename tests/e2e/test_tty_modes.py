"""The local console's modes are put back on every way out of the program.

Runs the program's console self-test in a pseudo-terminal, between two
`stty -g` readings of that same terminal, and compares them.
"""
import os
import shutil
import signal
import tempfile
import time
import unittest

import pexpect

from harness import HOME, run_plain

PROGRAM = os.path.join(HOME, "darividi")


class ConsoleModes(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="dv-tty-")
        self.before = os.path.join(self.tmp, "before")
        self.after = os.path.join(self.tmp, "after")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def run_mode(self, mode, end=None):
        script = 'stty -g > "%s"; "%s"; echo "rc=$?"; stty -g > "%s"; echo DONE' % (
            self.before, PROGRAM, self.after)
        env = dict(os.environ, DARIVIDI_TTY_SELFTEST=mode, TERM="xterm", LANG="C.UTF-8")
        child = pexpect.spawn("/bin/sh", ["-c", script], env=env, dimensions=(25, 80), timeout=10)
        try:
            child.expect("RAW MODE")
            if end:
                end(child)
            child.expect(r"rc=(\d+)")
            code = int(child.match.group(1))
            child.expect("DONE")
        finally:
            child.close(force=True)
        with open(self.before) as f:
            before = f.read()
        with open(self.after) as f:
            after = f.read()
        return code, before, after

    def test_modes_restored_on_each_way_out(self):
        def no_echo_then(signum):
            def end(child):
                child.send("xyz")  # raw mode: the terminal must not echo it
                time.sleep(0.2)
                with self.assertRaises(pexpect.TIMEOUT):
                    child.expect("xyz", timeout=0.3)
                os.kill(self.pid_of(child), signum)
            return end

        cases = [
            ("normal", None, 0),
            ("fatal", None, 1),
            ("getkey", lambda c: c.send("k"), 0),
            ("signal", no_echo_then(signal.SIGTERM), 1),
            ("signal", no_echo_then(signal.SIGHUP), 1),
            ("signal", no_echo_then(signal.SIGINT), 1),
            ("signal", no_echo_then(signal.SIGQUIT), 1),
        ]
        for mode, end, want in cases:
            with self.subTest(mode=mode, end=end):
                code, before, after = self.run_mode(mode, end)
                self.assertEqual(code, want)
                self.assertTrue(before.strip())
                self.assertEqual(before, after)

    def test_caller_hanging_up_on_standard_input_ends_the_run(self):
        # End of file on the standard streams is carrier loss: exit code 1 at
        # once, not a spin on a dead descriptor.
        start = time.time()
        code, out = run_plain([], cwd=self.tmp, stdin=b"",
                              env={"DARIVIDI_TTY_SELFTEST": "getkey"}, timeout=10)
        self.assertEqual(code, 1)
        self.assertNotIn(b"KEY", out)
        self.assertLess(time.time() - start, 5)

    @staticmethod
    def pid_of(child):
        """The editor's process: the shell's only child."""
        for _ in range(50):
            with open("/proc/%d/task/%d/children" % (child.pid, child.pid)) as f:
                kids = f.read().split()
            if kids:
                return int(kids[0])
            time.sleep(0.05)
        raise AssertionError("no editor process")


if __name__ == "__main__":
    unittest.main()
