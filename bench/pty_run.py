"""One program in its own pseudo-terminal, driven the way a caller's terminal would.

The child is started with posix_spawn (no copy of this interpreter's memory,
so start-up timings are the program's own) as the leader of a new session
whose controlling terminal is the pty. Its end is watched through a pidfd,
so the time of exit is taken as it happens, and its resource use comes from
wait4.
"""
import fcntl
import os
import select
import struct
import termios
import time

ROWS, COLS = 25, 80


# What a UTF-8 terminal answers to the editor's question for the character
# set: it writes one two-byte character at the top left and asks for the
# cursor position, which is then one column on.
QUESTION, UTF8_ANSWER = b"\x1b[6n", b"\x1b[1;2R"


class Program:
    """With `answers` the pty answers the cursor position query as a UTF-8
    terminal does; without, it ignores it, as some terminals do."""

    def __init__(self, argv, env, rows=ROWS, cols=COLS, answers=True):
        self.argv = [str(a) for a in argv]
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
        name = os.ttyname(slave)
        # Opening the slave by name after setsid makes it the controlling terminal.
        actions = [(os.POSIX_SPAWN_OPEN, 0, name, os.O_RDWR, 0),
                   (os.POSIX_SPAWN_DUP2, 0, 1), (os.POSIX_SPAWN_DUP2, 0, 2)]
        self.started = time.perf_counter()
        self.pid = os.posix_spawn(self.argv[0], self.argv, env, file_actions=actions, setsid=True)
        os.close(slave)
        self.pidfd = os.pidfd_open(self.pid)
        self.out = b""
        self.answers = answers
        self.scanned = 0      # where in `out` the next question is looked for
        self.ended = None     # perf_counter time of exit
        self.status = None    # exit code, or -signal
        self.rusage = None

    # --- output ---------------------------------------------------------------
    def _read_once(self, timeout):
        """Reads what is there within timeout; False when nothing came."""
        r, _, _ = select.select([self.master], [], [], max(0.0, timeout))
        if not r:
            return False
        try:
            data = os.read(self.master, 65536)
        except OSError:  # EIO: every slave descriptor is closed
            data = b""
        if not data:
            self._reap(block=True)
            return False
        self.out += data
        if self.answers:
            self._answer_questions()
        return True

    def _answer_questions(self):
        """Answers each question that arrived since the last look; only the
        new bytes are searched, and a question split across two reads is
        found with the second."""
        while (at := self.out.find(QUESTION, self.scanned)) >= 0:
            self.scanned = at + len(QUESTION)
            self.send(UTF8_ANSWER)
        self.scanned = max(self.scanned, len(self.out) - len(QUESTION) + 1)

    def read_until(self, ready, timeout=10.0):
        """Reads until ready(self.out) holds; the time it held, or None on timeout."""
        end = time.perf_counter() + timeout
        while not ready(self.out):
            if self.ended is not None or time.perf_counter() > end:
                return None
            self._read_once(end - time.perf_counter())
        return time.perf_counter()

    def settle(self, quiet=0.2, first=2.0):
        """Waits up to `first` s for output, then until `quiet` s pass without any; returns it."""
        start = len(self.out)
        if self._read_once(first):
            while self._read_once(quiet):
                pass
        return self.out[start:]

    def send(self, data):
        os.write(self.master, data if isinstance(data, bytes) else data.encode("latin-1"))

    # --- the process ----------------------------------------------------------
    def _reap(self, block):
        if self.status is not None:
            return True
        pid, status, usage = os.wait4(self.pid, 0 if block else os.WNOHANG)
        if pid == 0:
            return False
        self.ended = self.ended or time.perf_counter()
        self.status = os.waitstatus_to_exitcode(status)
        self.rusage = usage
        return True

    def wait_exit(self, timeout=10.0):
        """Drains the output until the process ends; its exit code (None on timeout)."""
        end = time.perf_counter() + timeout
        while self.status is None and time.perf_counter() < end:
            r, _, _ = select.select([self.master, self.pidfd], [], [], end - time.perf_counter())
            if self.pidfd in r:
                self.ended = time.perf_counter()
                while self._read_once(0):
                    pass
                self._reap(block=True)
            elif r:
                self._read_once(0)
        return self.status

    def cpu_seconds(self):
        """User plus system time of the ended process."""
        return self.rusage.ru_utime + self.rusage.ru_stime

    def sched(self):
        """(processor ns, voluntary context switches) of the running process, from /proc.
        A voluntary switch is the process going to sleep, so each counts one wake-up;
        switches forced by other processes taking the processor are left out."""
        with open("/proc/%d/schedstat" % self.pid) as f:
            cpu = int(f.read().split()[0])
        with open("/proc/%d/status" % self.pid) as f:
            for line in f:
                if line.startswith("voluntary_ctxt_switches:"):
                    return cpu, int(line.split()[1])
        raise RuntimeError("no context switch count for %d" % self.pid)

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, 9)
            except ProcessLookupError:
                pass
            self._reap(block=True)
        for fd in (self.master, self.pidfd):
            try:
                os.close(fd)
            except OSError:
                pass

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
