"""The exit code tells the host the truth: 0 only when the message file (and
its result file) are in place, 1 for every way out that saved nothing, also
when the host's signal or a hang-up comes in the middle of the save.
"""
import os
import random
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from harness import HOME, Session
from host_kit import STANDARD_ARGS, open_editor, settings

OLD = b"the message as the host left it\r\n"
NEW = b"typed " + OLD


class IdleAbort(unittest.TestCase):
    def test_idle_abort_saves_nothing_and_says_so(self):
        config = settings(WARNTIME=0, ABORTTIME=1)
        with open_editor(config=config, files={"MSG.TXT": OLD}) as s:
            s.send("typed ")
            self.assertEqual(s.wait_exit(timeout=10), 1)
            self.assertEqual(s.read("MSG.TXT"), OLD)


class SignalAfterASaveWhileEditing(unittest.TestCase):
    """A save that lets editing go on puts a new message file in place: a
    signal that ends the run afterwards ended with 1, telling the host that
    nothing was saved. It now ends with 0, and the result file was brought up
    to date by that save (the stale RESULT.ED goes: save flag 0, title kept).
    An abort chosen by the caller afterwards still ends with 1."""

    def run_after_save(self, then):
        config = settings(RESULT=1)
        files = {"MSG.TXT": OLD, "RESULT.ED": b"-1\r\nstale\r\n"}
        with open_editor(config=config, files=files) as s:
            s.send("typed ")
            s.send("\x1b[12~")  # SaveNow
            deadline = time.time() + 5
            while s.read("MSG.TXT") != NEW and time.time() < deadline:
                time.sleep(0.02)
            s.settle()
            then(s)
            return s.wait_exit(), s.read("MSG.TXT"), s.exists("RESULT.ED")

    def test_host_signal_or_hang_up_ends_with_0(self):
        for stop in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(stop=stop):
                self.assertEqual(self.run_after_save(lambda s: s.child.kill(stop)), (0, NEW, False))

    def test_abort_by_the_caller_ends_with_1(self):
        def abort(s):
            s.send("\x0bQ")
        self.assertEqual(self.run_after_save(abort), (1, NEW, False))


class KeyTableWithoutAWayOut(unittest.TestCase):
    def test_refused_at_start_before_the_message_is_touched(self):
        # An empty DEFAULT.KEY, and one cut off before any exit binding.
        for text in ("", "DESCRIPTION: [cut off]\r\n\r\n:CursorUp:\r\n^[[A\r\n"):
            with self.subTest(text=text):
                s = Session(args=STANDARD_ARGS, start=False)
                try:
                    s.write("MSG.TXT", OLD)
                    s.write("CONFIG/DEFAULT.KEY", text, where="home")
                    s.start()
                    self.assertEqual(s.wait_exit(), 1)
                    self.assertIn("DEFAULT.KBD has no key that leaves the editor.", s.text())
                    self.assertEqual(s.read("MSG.TXT"), OLD)
                finally:
                    s.close()


class HostSignals(unittest.TestCase):
    """Runs without a terminal (the keys on a pipe), so that many short runs fit
    in a few seconds: the keys and the save key go in, and the signal follows
    after a random delay, before, during or after the save."""

    RUNS = 240

    def setUp(self):
        top = tempfile.mkdtemp(prefix="dv-signals-")
        self.addCleanup(shutil.rmtree, top, True)
        self.home = os.path.join(top, "home")
        shutil.copytree(HOME, self.home, symlinks=True)
        self.tmp = os.path.join(top, "work")
        os.mkdir(self.tmp)

    def run_once(self, keys, stop, delay):
        """Returns (exit code, message file)."""
        for name in os.listdir(self.tmp):
            os.unlink(os.path.join(self.tmp, name))
        with open(os.path.join(self.tmp, "MSG.TXT"), "wb") as f:
            f.write(OLD)
        p = subprocess.Popen([os.path.join(self.home, "darividi")] + STANDARD_ARGS, cwd=self.tmp,
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL,
                             # (a fixed character set: no start-up wait for the
                             # answer a pipe never gives, in each of the runs)
                             env=dict(os.environ, TERM="xterm", DARIVIDI_CHARSET="cp437"))
        # The signal is meant for the running editor, not for a process that
        # has not yet set up its handlers.
        shown = b""
        while b"Max lines" not in shown:
            chunk = os.read(p.stdout.fileno(), 65536)
            self.assertTrue(chunk, "the editor ended before its screen was drawn")
            shown += chunk
        p.stdin.write(keys)
        p.stdin.flush()
        time.sleep(delay)
        if stop == "hang-up":
            p.stdin.close()
        else:
            p.send_signal(stop)
        if not p.stdin.closed:
            p.stdin.close()
        p.stdout.read()
        p.stdout.close()
        code = p.wait(timeout=20)
        with open(os.path.join(self.tmp, "MSG.TXT"), "rb") as f:
            message = f.read()
        return code, message

    def test_hang_up_before_the_save_ends_with_1(self):
        for stop in ("hang-up", signal.SIGHUP, signal.SIGTERM):
            with self.subTest(stop=stop):
                self.assertEqual(self.run_once(b"typed ", stop, 0.2), (1, OLD))

    def test_exit_code_always_matches_the_file(self):
        rng = random.Random(17)
        seen = {0: 0, 1: 0}
        for i in range(self.RUNS):
            stop = rng.choice([signal.SIGTERM, signal.SIGHUP, "hang-up"])
            delay = rng.uniform(0, 0.03)
            code, message = self.run_once(b"typed \x0bX", stop, delay)
            with self.subTest(run=i, stop=stop, delay=delay):
                self.assertIn((code, message), [(0, NEW), (1, OLD)])
                self.assertEqual(os.listdir(self.tmp), ["MSG.TXT"])
            seen[code] = seen.get(code, 0) + 1
        # The delays reach both sides of the save.
        self.assertGreater(seen[0], 0)
        self.assertGreater(seen[1], 0)


if __name__ == "__main__":
    unittest.main()
