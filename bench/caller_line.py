"""A caller on a line of their own: a serial line that is one side of a pty
pair (DARIVIDI_PORT names it), the operator's console in the program's own pty.

The burst: a caller pastes 64 KB of prose in one go, then saves; the time runs
from the first byte sent to the end of the program, and the saved message must
hold every word, wrapped. nano gets the same paste on its own pty (the way a
host that runs it on the caller's standard streams would feed it). The idle
row: the editor with the caller's line open waits IDLE_SECONDS for a key.
"""
import fcntl
import os
import re
import select
import shutil
import time

import pty_run
import table as table_module
from fixture import darividi

BURST_BYTES = 64 * 1024
IDLE_SECONDS = 5
BURST_PAIRS = 5


def serial_home(bench):
    """The limits-off home with COMPORT 1 and FOSSIL off."""
    home = os.path.join(bench.tmp, "home-serial")
    if not os.path.exists(home):
        shutil.copytree(bench.homes["off"], home, symlinks=True)
        path = os.path.join(home, "CONFIG", "DEFAULT.DEF")
        with open(path, encoding="latin-1") as f:
            text = f.read()
        text = re.sub(r"(?m)^COMPORT: \[\d+\]", "COMPORT: [1]", text)
        text = re.sub(r"(?m)^FOSSIL: \[.\]", "FOSSIL: [N]", text)
        with open(path, "w", encoding="latin-1") as f:
            f.write(text)
    return home


class CallerLine:
    """The editor with a pty pair as its serial line; the caller holds the master."""

    def __init__(self, bench, message):
        self.caller, slave = os.openpty()
        fcntl.fcntl(self.caller, fcntl.F_SETFL, os.O_NONBLOCK)
        env = dict(bench.env, DARIVIDI_PORT=os.ttyname(slave))
        self.program = pty_run.Program(darividi(serial_home(bench)).argv(message), env)
        os.close(slave)
        self.to_caller = 0

    def drain(self, timeout):
        """Reads both screens for up to `timeout`; True when anything came."""
        ready, _, _ = select.select([self.caller, self.program.master], [], [], timeout)
        for fd in ready:
            if fd == self.program.master:
                self.program._read_once(0)
            else:
                try:
                    self.to_caller += len(os.read(self.caller, 65536))
                except OSError:
                    pass
        return bool(ready)

    def ready(self):
        end = time.perf_counter() + 10
        while self.program.out.count(b"Max lines") == 0 and time.perf_counter() < end:
            self.drain(0.1)
        while self.drain(0.2):
            pass

    def close(self):
        self.program.close()
        os.close(self.caller)


def send_all(fd, data, drain):
    """Writes `data` to the non-blocking `fd`, draining the screens meanwhile."""
    while data:
        try:
            data = data[os.write(fd, data[:4096]):]
        except BlockingIOError:
            drain(0.005)
        drain(0)


def saved_words(path, width=None):
    with open(path, "rb") as f:
        text = f.read()
    if width and any(len(line) > width for line in text.split(b"\r\n")):
        raise table_module.WrongResult("a saved line longer than the width")
    return text.split()


def burst_ours(bench, paste):
    path = bench.copy(bench.empty, "BURST.TXT")
    line = CallerLine(bench, path)
    try:
        line.ready()
        start = time.perf_counter()
        send_all(line.caller, paste + b"\r\x0bX", line.drain)
        while line.program.ended is None and time.perf_counter() - start < 60:
            line.drain(0.05)
        if line.program.status != 0:
            raise table_module.WrongResult("exit code %s" % line.program.status)
        seconds = line.program.ended - start
        if saved_words(path, 79) != paste.split():
            raise table_module.WrongResult("the paste did not arrive whole")
        return seconds, line.to_caller
    finally:
        line.close()


def burst_nano(bench, paste):
    path = bench.copy(bench.empty, "BURSTN.TXT")
    p = pty_run.Program(bench.nano.argv(path, wrap=True), bench.env)
    try:
        p.settle(0.3)
        os.set_blocking(p.master, False)
        start = time.perf_counter()
        send_all(p.master, paste, lambda t: p._read_once(t))
        send_all(p.master, bench.nano.keys["save"], lambda t: p._read_once(t))
        p.wait_exit(60)
        if saved_words(path) != paste.split():
            raise table_module.WrongResult("the paste did not arrive whole")
        return p.ended - start
    finally:
        p.close()


def idle(bench):
    """(processor ms, wake-ups) while the caller's line is open and quiet."""
    line = CallerLine(bench, bench.copy(bench.empty, "IDLE.TXT"))
    try:
        line.ready()
        cpu0, sw0 = line.program.sched()
        end = time.perf_counter() + IDLE_SECONDS
        while time.perf_counter() < end:
            line.drain(end - time.perf_counter())
        cpu1, sw1 = line.program.sched()
        return (cpu1 - cpu0) / 1e6, sw1 - sw0
    finally:
        line.close()


def rows(bench, table):
    table.section("A caller on a serial line (a pty pair), the operator's console beside it")
    paste = bench.prose(BURST_BYTES).encode()
    sent_back = []

    def ours():
        seconds, to_caller = burst_ours(bench, paste)
        sent_back.append(to_caller)
        return seconds
    p = table_module.paired(ours, lambda: burst_nano(bench, paste), min(bench.pairs, BURST_PAIRS))
    table.add_paired("%d bytes pasted by the caller, wrapped and saved (from the first byte to the end)"
                     % len(paste), "nano on the pty", p, "< 1", lambda r: r < 1)
    cpu, wakeups = idle(bench)
    table.add("Waiting %d s for a key with the caller's line open (processor ms / wake-ups)" % IDLE_SECONDS,
              "—", "%.3f / %d" % (cpu, wakeups), "", "", "—", "0 / 0", wakeups == 0 and cpu < 0.05)
    whole = ("arrived whole in every run (the saved words are the pasted words, no line longer than 79)"
             if not p.problems else "did NOT arrive whole: %s" % p.problems[0])
    table.note("Caller's line", (
        "The caller's %d bytes %s; the editor sent the caller %s bytes back (median) while it took them in (echo and "
        "redraws, the same bytes the operator's console got). Waiting with the line open, it woke %d "
        "times in %d s."
        % (len(paste), whole, sorted(sent_back)[len(sent_back) // 2] if sent_back else "?", wakeups, IDLE_SECONDS)))
