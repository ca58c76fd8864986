"""Every signal that would end the editor puts the terminal back and leaves
no temporary file; a file size limit fails the save instead of killing it;
temporaries left by a run killed outright are cleared at the next start.
"""
import fcntl
import os
import random
import signal
import test_tty_modes as tty
import subprocess
import threading
import time
import unittest

from harness import Session
from host_kit import dos_text, settings


# Ended as the emergency exit (exit code 1); every other one ends the process
# as the signal itself would, the shell reporting 128 + its number.
EMERGENCY = {signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT}
ENDING = sorted(EMERGENCY) + [
    signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM, signal.SIGVTALRM, signal.SIGPROF,
    signal.SIGXCPU, signal.SIGSEGV, signal.SIGABRT, signal.SIGBUS, signal.SIGFPE, signal.SIGILL,
    signal.SIGSYS, signal.SIGTRAP, signal.SIGPWR, signal.SIGPOLL, signal.SIGSTKFLT,
    signal.SIGRTMIN, signal.SIGRTMIN + 5, signal.SIGRTMAX]
# The sanitizers' own handlers would report these instead of dying by them.
NO_SANITIZER_HANDLERS = "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0"

INF = dos_text("Title", "Area", "5", "Alias", "Name", "10")


def temporaries(*dirs):
    return [os.path.join(d, n) for d in dirs for n in os.listdir(d) if n.startswith(".dv-")]


def where(pid):
    """What a process that does not end is waiting in, for the failure message."""
    out = []
    for name in ("wchan", "stack", "status"):
        try:
            with open("/proc/%d/%s" % (pid, name)) as f:
                out.append(f.read())
        except OSError as e:
            out.append(repr(e))
    return "\n".join(out)


def editor_session(message):
    s = Session(args=["MSG.TXT", "79", "25", "200"], start=False)
    s.configure(settings(SETUP=2, RESULT=1))
    s.write("EDITOR.INF", INF)
    s.write("MSG.TXT", message)
    s.env["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":" + NO_SANITIZER_HANDLERS
    # A fixed character set: runs on pipes, which never answer the start-up's
    # question, start at once, so the signals reach them where they are meant to.
    s.env["DARIVIDI_CHARSET"] = "cp437"
    return s


class EndingSignals(unittest.TestCase):
    def test_every_ending_signal_restores_the_terminal(self):
        # A run in the middle of editing, killed by each signal in turn: the
        # terminal's modes as before, the message as it was, nothing left.
        for signum in ENDING:
            with self.subTest(signal=signum):
                s = editor_session(b"Hello\r\n")
                self.addCleanup(s.close)

                def kill(child):
                    child.expect("Max lines:")
                    child.send("typed")
                    child.expect("typed")
                    os.kill(tty.ConsoleModes.pid_of(child), signum)
                command = 'ulimit -c 0; "%s" MSG.TXT 79 25 200' % os.path.join(s.home, "darividi")
                code, before, after = tty.run_between_stty(command, s.tmp, kill, s.env, cwd=s.work)
                self.assertEqual(code, 1 if signum in EMERGENCY else 128 + signum)
                self.assertTrue(before.strip())
                self.assertEqual(before, after)
                self.assertEqual(s.read("MSG.TXT"), b"Hello\r\n")
                self.assertEqual(temporaries(s.work, s.home), [])

    def test_file_size_limit_fails_the_save_and_says_so(self):
        # 20 KB of message under a 10 KB limit (room for the caller's record
        # files): the write fails, the old file stays, the failure is on the
        # screen and the run goes on; the terminal is put back at the end.
        old = dos_text(*["line %d of the old message, long enough to count" % n for n in range(400)])
        self.assertGreater(len(old), 20000)
        s = editor_session(old)
        self.addCleanup(s.close)
        seen = []

        def save(child):
            child.expect("Max lines:")
            child.send("x\x0bX")  # type, then save at once
            child.expect(r"Not saved: cannot write MSG.TXT \(File too large\)")
            seen.append(True)
            # Still editing: leave without saving.
            child.send("\r/ABT\r")
        # dash counts the limit in blocks of 512 bytes.
        command = 'ulimit -c 0; ulimit -f 20; "%s" MSG.TXT 79 25 4000' % os.path.join(s.home, "darividi")
        code, before, after = tty.run_between_stty(command, s.tmp, save, s.env, cwd=s.work)
        self.assertTrue(seen)
        self.assertEqual(code, 1)
        self.assertEqual(before, after)
        self.assertEqual(s.read("MSG.TXT"), old)
        self.assertEqual(temporaries(s.work, s.home), [])


class Leftovers(unittest.TestCase):
    def test_stale_temporaries_removed_held_ones_kept(self):
        # As a run killed with SIGKILL leaves them, beside the message and in
        # the home; one is still being written by a live process (locked).
        s = editor_session(b"Hello\r\n")
        self.addCleanup(s.close)
        for d, name in ((s.work, ".dv-Ab3xYz"), (s.home, ".dv-000000"), (s.work, ".dv-held00")):
            with open(os.path.join(d, name), "wb") as f:
                f.write(b"half a message")
        writer = subprocess.Popen(["python3", "-c", "import fcntl,sys,time\n"
                                   "f=open(sys.argv[1],'r+b'); fcntl.lockf(f, fcntl.LOCK_EX)\n"
                                   "print('locked', flush=True); time.sleep(30)",
                                   os.path.join(s.work, ".dv-held00")], stdout=subprocess.PIPE)
        self.addCleanup(writer.wait)
        self.addCleanup(writer.kill)
        self.addCleanup(writer.stdout.close)
        self.assertEqual(writer.stdout.readline(), b"locked\n")
        s.write(".dv-notours.bak", b"keep")  # not our pattern
        s.start()
        s.wait_for("Max lines:")
        s.send("\x0bX")
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(sorted(temporaries(s.work, s.home)),
                         sorted([os.path.join(s.work, ".dv-held00"), os.path.join(s.work, ".dv-notours.bak")]))

    def test_no_temporary_left_by_runs_killed_at_random_moments(self):
        # 300 runs on the standard streams, each saving a long message and
        # killed by SIGTERM or SIGHUP somewhere between its start and its end.
        # After each: no temporary anywhere, the message the old or the new bytes.
        old = dos_text(*["old line %d with some more text on it" % n for n in range(3990)])
        s = editor_session(old)
        self.addCleanup(s.close)
        program = os.path.join(s.home, "darividi")
        failures = []

        def one_run(work, delay, signum):
            p = subprocess.Popen([program, "MSG.TXT", "79", "25", "4000"], cwd=work, env=s.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
            p.stdin.write(b"new\x0bX")
            p.stdin.flush()
            if delay is None:
                return p.wait(timeout=20)
            time.sleep(delay)
            p.send_signal(signum)
            try:
                p.wait(timeout=20)
            except subprocess.TimeoutExpired:
                raise AssertionError("did not end after the signal: %s" % where(p.pid))
            finally:
                p.kill()
                p.wait()
                p.stdin.close()

        # The moments are spread over the whole of a run left alone.
        start = time.time()
        self.assertEqual(one_run(s.work, None, None), 0)
        whole = time.time() - start
        rng = random.Random(18)
        delays = [rng.uniform(0.0, whole) for _ in range(300)]

        def worker(index):
            work = os.path.join(s.tmp, "node%d" % index)
            os.mkdir(work)
            for n in range(index, len(delays), 4):
                with open(os.path.join(work, "MSG.TXT"), "wb") as f:
                    f.write(old)
                with open(os.path.join(work, "EDITOR.INF"), "wb") as f:
                    f.write(INF)
                try:
                    one_run(work, delays[n], signal.SIGTERM if n % 2 else signal.SIGHUP)
                except Exception as e:  # a hang: the run did not end after the signal
                    failures.append((n, repr(e)))
                    continue
                with open(os.path.join(work, "MSG.TXT"), "rb") as f:
                    now = f.read()
                left = temporaries(work)
                if left or now not in (old, b"new" + old):
                    failures.append((n, left, now[:40]))

        threads = [threading.Thread(target=worker, args=(i,)) for i in range(4)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        self.assertEqual(failures, [])
        self.assertEqual(temporaries(s.home, os.path.join(s.home, "CONFIG")), [])

    def test_signal_during_the_write_removes_the_temporary(self):
        # The run is stopped while its temporary file exists, then sent the
        # signal: the handler, not luck, must remove the file.
        old = dos_text(*["old line %d with some more text on it" % n for n in range(3990)])
        s = editor_session(old)
        self.addCleanup(s.close)
        caught = 0
        for n in range(40):
            s.write("MSG.TXT", old)
            s.write("EDITOR.INF", INF)
            p = subprocess.Popen([os.path.join(s.home, "darividi"), "MSG.TXT", "79", "25", "4000"],
                                 cwd=s.work, env=s.env, stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            p.stdin.write(b"new\x0bX")
            p.stdin.flush()
            while p.poll() is None and not temporaries(s.work):
                pass
            p.send_signal(signal.SIGSTOP)
            if temporaries(s.work):
                caught += 1
            p.send_signal(signal.SIGTERM if n % 2 else signal.SIGHUP)
            p.send_signal(signal.SIGCONT)
            p.wait(timeout=20)
            p.stdin.close()
            self.assertEqual(temporaries(s.work), [])
            self.assertIn(s.read("MSG.TXT"), (old, b"new" + old))
        self.assertGreater(caught, 5)


if __name__ == "__main__":
    unittest.main()
