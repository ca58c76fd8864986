"""What an editor costs while the caller does nothing.

The editors wait side by side, each in its own pty on an empty message, for
IDLE_SECONDS after their first screen settled: ours with the idle warning and
abort off, ours with them on (WARNTIME 5 s, ABORTTIME 60 s, so one limit
falls due in the window), and nano. Processor time comes from schedstat,
wake-ups are the voluntary context switches in /proc/PID/status.
"""
import select
import time

import pty_run
from fixture import darividi

IDLE_SECONDS = 10


def measure(bench):
    """{label: {"cpu_ms", "wakeups", "bytes"}} for the three waiting editors."""
    path = bench.copy(bench.empty, "I.TXT")
    editors = {"limits off": darividi(bench.homes["off"]), "limits on": darividi(bench.homes["on"]),
               "nano": bench.nano}
    programs = {k: pty_run.Program(e.argv(path), bench.env) for k, e in editors.items()}
    try:
        for p in programs.values():
            p.settle(0.3)
        start = {k: (p.sched(), len(p.out)) for k, p in programs.items()}
        end_at = time.perf_counter() + IDLE_SECONDS
        by_fd = {p.master: p for p in programs.values()}
        while time.perf_counter() < end_at:  # keep reading so that no writer blocks
            ready, _, _ = select.select(list(by_fd), [], [], max(0.0, end_at - time.perf_counter()))
            for fd in ready:
                by_fd[fd]._read_once(0)
        result = {}
        for k, p in programs.items():
            (cpu0, sw0), out0 = start[k]
            cpu1, sw1 = p.sched()
            result[k] = {"cpu_ms": (cpu1 - cpu0) / 1e6, "wakeups": sw1 - sw0, "bytes": len(p.out) - out0}
        for k, p in programs.items():
            p.send(editors[k].keys["quit"])
            p.wait_exit()
        return result
    finally:
        for p in programs.values():
            p.close()


def rows(bench, table):
    table.section("Waiting %d s for a key, empty message (processor ms / wake-ups)" % IDLE_SECONDS)
    got = measure(bench)
    nano = got["nano"]

    def show(r):
        return "%.3f / %d" % (r["cpu_ms"], r["wakeups"])
    off, on = got["limits off"], got["limits on"]
    table.add("Idle warning and abort off", "nano", show(off), show(nano), "", "—", "0 / 0",
              off["wakeups"] == 0 and off["cpu_ms"] < 0.05)
    table.add("WARNTIME 5 s, ABORTTIME 60 s (one limit due)", "nano (no limits)", show(on), show(nano), "", "—",
              "≤ 1 wake-up", on["wakeups"] <= 1)
    table.note("Idle", (
        "The three programs wait side by side; processor time from /proc/PID/schedstat, wake-ups are "
        "voluntary context switches. With the limits off ours used %.3f ms and woke %d times in %d s; "
        "with them on, %d wake-ups (the warning falls due once)."
        % (off["cpu_ms"], off["wakeups"], IDLE_SECONDS, on["wakeups"])))
