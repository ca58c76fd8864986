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

from harness import HOME, Session, run_plain
from host_kit import dos_text, settings

PROGRAM = os.path.join(HOME, "darividi")


def run_between_stty(command, tmp, end, env, cwd=None):
    """Runs a shell command line in an 80x25 pty between two `stty -g` readings
    of it; `end` drives the program. Returns (exit code, before, after)."""
    before, after = os.path.join(tmp, "before"), os.path.join(tmp, "after")
    script = 'stty -g > "%s"; %s; echo "rc=$?"; stty -g > "%s"; echo DONE' % (before, command, after)
    child = pexpect.spawn("/bin/sh", ["-c", script], cwd=cwd, env=env, dimensions=(25, 80), timeout=10)
    try:
        end(child)
        child.expect(r"rc=(\d+)")
        code = int(child.match.group(1))
        child.expect("DONE")
    finally:
        child.close(force=True)
    with open(before) as f, open(after) as g:
        return code, f.read(), g.read()


class ConsoleModes(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="dv-tty-")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def run_mode(self, mode, end=None):
        env = dict(os.environ, DARIVIDI_TTY_SELFTEST=mode, TERM="xterm", LANG="C.UTF-8")

        def drive(child):
            child.expect("RAW MODE")
            if end:
                end(child)
        return run_between_stty('"%s"' % PROGRAM, self.tmp, drive, env)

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


class EditorModes(unittest.TestCase):
    """The editor itself, started by a shell in a pseudo-terminal as a host
    would start it, with `stty -g` taken before and after."""

    INF = dos_text("Title", "Area", "5", "Alias", "Name", "10")

    def run_editor(self, s, end, args=("MSG.TXT", "79", "25", "200")):
        command = '"%s" %s' % (os.path.join(s.home, "darividi"), " ".join(args))
        code, *modes = run_between_stty(command, s.tmp, end, s.env, cwd=s.work)
        self.assertTrue(modes[0].strip())
        self.assertEqual(modes[0], modes[1])
        return code

    def session(self, message=b"Hello\r\n"):
        s = Session(start=False)
        self.addCleanup(s.close)
        s.configure(settings(SETUP=2, RESULT=1))
        s.write("EDITOR.INF", self.INF)
        if message is not None:
            s.write("MSG.TXT", message)
        return s

    def test_normal_end_and_fatal_configuration_error(self):
        s = self.session()

        def save(child):
            child.expect("Max lines:")
            child.send("more\x0bX")  # type, then save at once
        self.assertEqual(self.run_editor(s, save), 0)
        self.assertEqual(s.read("MSG.TXT"), b"moreHello\r\n")

        s = self.session()
        for name in ("CONFIG/DEFAULT.DEF", "CONFIG/DEFAULT.SET"):
            os.remove(s.path(name, where="home"))

        def fails(child):
            child.expect("DEFAULT.SET not found.")
        self.assertEqual(self.run_editor(s, fails), 1)

    def test_signals_end_the_run_unsaved(self):
        for signum in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=signum):
                s = self.session()
                result_ed = s.path("RESULT.ED")

                def kill(child):
                    child.expect("Max lines:")
                    child.send("more text")
                    child.expect("more text")
                    os.kill(ConsoleModes.pid_of(child), signum)
                self.assertEqual(self.run_editor(s, kill), 1)
                # Nothing written, nothing deleted.
                self.assertEqual(s.read("MSG.TXT"), b"Hello\r\n")
                self.assertFalse(os.path.exists(result_ed))
                self.assertTrue(s.exists("EDITOR.INF"))
                self.assertEqual(sorted(os.listdir(s.work)), ["EDITOR.INF", "MSG.TXT"])

    def test_caller_hanging_up_ends_the_run_unsaved(self):
        # The caller's keys arrive, then the line closes: end of file.
        s = self.session()
        start = time.time()
        code, out = run_plain(["MSG.TXT", "79", "25", "200"], cwd=s.work, home=s.home,
                              stdin=b"typed before the hang-up\x0b", timeout=10)
        self.assertEqual(code, 1, out)
        self.assertLess(time.time() - start, 5)
        self.assertEqual(s.read("MSG.TXT"), b"Hello\r\n")
        self.assertEqual(sorted(os.listdir(s.work)), ["EDITOR.INF", "MSG.TXT"])

    def test_nobody_reading_the_screen_is_a_hang_up_too(self):
        # Standard input stays open, standard output has no reader: the
        # first failed write ends the run.
        import subprocess
        s = self.session()
        keys_r, keys_w = os.pipe()
        out_r, out_w = os.pipe()
        os.close(out_r)
        try:
            p = subprocess.Popen([os.path.join(s.home, "darividi"), "MSG.TXT", "79", "25", "200"],
                                 cwd=s.work, env=s.env, stdin=keys_r, stdout=out_w,
                                 stderr=subprocess.DEVNULL)
            os.close(out_w)
            self.assertEqual(p.wait(timeout=10), 1)
        finally:
            os.close(keys_r)
            os.close(keys_w)
        self.assertEqual(s.read("MSG.TXT"), b"Hello\r\n")
        self.assertEqual(sorted(os.listdir(s.work)), ["EDITOR.INF", "MSG.TXT"])


if __name__ == "__main__":
    unittest.main()
