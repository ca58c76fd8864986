"""Another node holding USER.LCK: the run waits a few seconds at most, goes on
without the record update and says so; a caller who hangs up meanwhile ends
the run at once."""
import os
import subprocess
import time
import unittest

from harness import Session, run_plain
from host_kit import dos_text, settings

INF = dos_text("Title", "Area", "5", "Alias", "Name", "10")
HOLDER = ("import fcntl, sys, time\n"
          "f = open(sys.argv[1], 'a+b'); fcntl.lockf(f, fcntl.LOCK_EX)\n"
          "print('locked', flush=True); sys.stdin.read()")
NOTICE = "USER.LCK is held by another node"


class RecordLock(unittest.TestCase):
    def session(self):
        s = Session(args=["MSG.TXT", "79", "25", "200"], start=False)
        self.addCleanup(s.close)
        s.configure(settings(SETUP=2))
        s.write("EDITOR.INF", INF)
        s.write("MSG.TXT", b"Hello\r\n")
        return s

    def hold_lock(self, s):
        holder = subprocess.Popen(["/usr/bin/python3", "-c", HOLDER, s.path("USER.LCK", where="home")],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.assertEqual(holder.stdout.readline(), b"locked\n")

        def release():
            holder.stdin.close()
            holder.wait()
            holder.stdout.close()
        self.addCleanup(release)
        return release

    def test_held_at_start_and_at_the_save(self):
        s = self.session()
        self.hold_lock(s)
        s.start()
        s.wait_for("Max lines:", timeout=15)
        s.wait_for(NOTICE)
        s.send("more\x0bX")
        self.assertEqual(s.wait_exit(timeout=15), 0)
        self.assertIn(NOTICE, s.text())
        self.assertEqual(s.read("MSG.TXT"), b"moreHello\r\n")
        self.assertFalse(s.exists("USER.TAG", where="home"))

    def test_record_written_once_the_lock_is_free_again(self):
        # Held at the start only: the way out makes the new caller's record.
        s = self.session()
        release = self.hold_lock(s)
        s.start()
        s.wait_for(NOTICE, timeout=15)
        release()
        s.send("\x0bX")
        self.assertEqual(s.wait_exit(timeout=15), 0)
        self.assertNotIn(NOTICE, s.row(25))
        self.assertIn(b"Name", s.read("USER.TAG", where="home"))

    def test_hang_up_while_waiting_ends_at_once(self):
        s = self.session()
        self.hold_lock(s)
        start = time.time()
        code, out = run_plain(["MSG.TXT", "79", "25", "200"], cwd=s.work, home=s.home, stdin=b"",
                              timeout=20)
        self.assertEqual(code, 1, out)
        self.assertLess(time.time() - start, 2.5)  # the wait is 3 s
        self.assertEqual(s.read("MSG.TXT"), b"Hello\r\n")


if __name__ == "__main__":
    unittest.main()
