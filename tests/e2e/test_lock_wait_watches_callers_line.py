"""USER.LCK held by another node at the start, the caller on a line of their
own: the wait watches the caller's line, not the operator's console."""
import time
import unittest

from caller_line import CallerRun
from host_kit import dos_text

INF = dos_text("Title", "Area", "5", "Alias", "Name", "10")
# Holds the home's USER.LCK for 8 s (longer than the wait), then ends by itself.
HOLD_THEN_RUN = ("h=$(dirname \"$1\"); /usr/bin/python3 -c 'import fcntl, sys, time\n"
                 "f = open(sys.argv[1], \"a+b\"); fcntl.lockf(f, fcntl.LOCK_EX)\n"
                 "open(sys.argv[2], \"w\").close(); time.sleep(8)' \"$h/USER.LCK\" locked </dev/null &\n"
                 "while [ ! -e locked ]; do sleep 0.02; done; exec \"$@\"")


class LockWaitOnCallerLine(unittest.TestCase):
    def start(self, line, shell=HOLD_THEN_RUN):
        run = CallerRun(line, settings={"SETUP": 2}, files={"EDITOR.INF": INF, "MSG.TXT": b"Hello\r\n"},
                        shell=shell, ready=None)
        self.addCleanup(run.close)
        deadline = time.time() + 5
        while not run.exists("locked") and time.time() < deadline:
            time.sleep(0.02)
        time.sleep(0.3)  # the run is in its wait now
        return run

    def test_caller_hang_up_while_waiting_ends_at_once(self):
        for line in ("fd", "serial"):
            with self.subTest(line=line):
                run = self.start(line)
                gone = time.time()
                run.hang_up()
                self.assertEqual(run.wait_exit(timeout=10), 1)
                self.assertLess(time.time() - gone, 1.5)  # the wait alone is 3 s
                self.assertEqual(run.read("MSG.TXT"), b"Hello\r\n")

    def test_console_without_input_does_not_end_the_callers_run(self):
        # The operator's console reads from a closed pipe: the caller goes on.
        run = self.start("fd", shell=HOLD_THEN_RUN.replace('exec "$@"', 'true | exec "$@"'))
        run.wait_for("Max lines:", timeout=10)
        run.send("more\x0bX")
        self.assertEqual(run.wait_exit(timeout=10), 0)
        self.assertEqual(run.read("MSG.TXT"), b"moreHello\r\n")


if __name__ == "__main__":
    unittest.main()
