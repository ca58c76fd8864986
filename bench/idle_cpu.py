#!/usr/bin/python3
"""Processor time the editor spends waiting 10 seconds for a key.

Runs the program's console self-test (the key wait of the key reader) in a
pseudo-terminal, reads the process's processor time before and after 10 idle
seconds, then presses a key. Goal: under 1 ms. Not a test; run by hand or from
`make bench`. DARIVIDI_HOME names the laid-out home (default build/home).
"""
import os
import sys
import time

import pexpect

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HOME = os.environ.get("DARIVIDI_HOME", os.path.join(ROOT, "build", "home"))
IDLE_SECONDS = 10
GOAL_MS = 1.0


def cpu_ns(pid):
    """Time on the processor in nanoseconds (schedstat is finer than clock ticks)."""
    try:
        with open("/proc/%d/schedstat" % pid) as f:
            return int(f.read().split()[0])
    except OSError:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        ticks = int(fields[11]) + int(fields[12])
        return ticks * 1_000_000_000 // os.sysconf("SC_CLK_TCK")


def main():
    env = dict(os.environ, DARIVIDI_TTY_SELFTEST="getkey", TERM="xterm", LANG="C.UTF-8")
    child = pexpect.spawn(os.path.join(HOME, "darividi"), env=env, dimensions=(25, 80), timeout=20)
    child.expect("RAW MODE")
    time.sleep(0.2)  # let start-up finish
    before = cpu_ns(child.pid)
    time.sleep(IDLE_SECONDS)
    used_ms = (cpu_ns(child.pid) - before) / 1e6
    child.send("k")
    child.expect("KEY 107")
    child.expect(pexpect.EOF)
    verdict = "ok" if used_ms < GOAL_MS else "OVER GOAL"
    print("idle_cpu: %.3f ms of processor time in %d s of waiting (goal < %.1f ms): %s"
          % (used_ms, IDLE_SECONDS, GOAL_MS, verdict))
    return 0 if used_ms < GOAL_MS else 1


if __name__ == "__main__":
    sys.exit(main())
