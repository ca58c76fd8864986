"""The operator's shell, opened with the DOSKEY hot key (the shipped Ctrl+Alt;
a terminal emulator sends it as a modified cursor key, Ctrl+Alt+Up).

SHELL names a small script of the test's own (COMSPEC is unset), which
records what it finds: the terminal's modes, the directory and its files.
"""
import os
import shutil
import signal
import tempfile
import termios
import time
import unittest

import pexpect

from caller_line import CallerRun
from harness import Session

from host_kit import STANDARD_ARGS, settings, use_shell_script, wait_until

OPERATOR = settings(LOCAL="Y")
SHELL_KEY = "\x1b[1;7A"


class HostedSession(Session):
    """A Session whose program runs inside the sh script `host` as "$@"."""

    def __init__(self, host, **kw):
        self.host = host
        super().__init__(**kw)

    def start(self):
        self.child = pexpect.spawn("/bin/sh", ["-c", self.host, "sh", os.path.join(self.home, "darividi")] + self.args,
                                   cwd=self.work, env=self.env, dimensions=(self.rows, self.cols), timeout=10)
        return self


def shell_session(script, config=OPERATOR, host=None, **kw):
    """A run whose shell is `script` (sh text; $W is the work directory);
    with `host`, the editor runs inside that sh script as "$@"."""
    def setup(s):
        s.configure(config)
        use_shell_script(s, script)
    if host:
        s = HostedSession(host, args=STANDARD_ARGS, setup=setup, **kw)
    else:
        s = Session(args=STANDARD_ARGS, setup=setup, **kw)
    s.wait_for("Max lines")
    s.settle(0.15)
    return s


def lflag(s):
    return termios.tcgetattr(s.child.child_fd)[3]


RECORDING_SHELL = """
n=$(( $(cat "$W/count" 2>/dev/null || echo 0) + 1 ))
stty -a > "$W/modes.$n"
ls "$W" > "$W/files.$n"
echo "shell output" ; cd /
echo $n > "$W/count"
"""


class Shell(unittest.TestCase):
    def test_twice_in_a_row_everything_is_as_before(self):
        with shell_session(RECORDING_SHELL) as s:
            s.send("first line\rsecond")
            s.key("left", "left")
            s.settle(0.2)
            screen, cursor = s.text(), s.cursor()
            for n in (1, 2):
                s.send(SHELL_KEY)
                wait_until(lambda: s.exists("count") and s.read("count").strip() == str(n).encode())
                s.settle(0.3)
                self.assertEqual(s.text(), screen)
                self.assertEqual(s.cursor(), cursor)
                # Cooked for the shell, raw again for the editor.
                modes = s.read("modes.%d" % n).decode()
                self.assertIn(" icanon", modes)
                self.assertIn(" echo ", modes)
                self.assertFalse(lflag(s) & (termios.ICANON | termios.ECHO))
                # The saved screen lay in the node's directory while the shell ran.
                self.assertIn(b"SCREEN.001", s.read("files.%d" % n))
                self.assertFalse(s.exists("SCREEN.001"))
                self.assertFalse(s.exists("SCREEN.001", where="home"))
            self.assertIn(b"DOS Shell... Type EXIT to return to DARIVidi...", s.raw)
            s.send("X")  # typed where the cursor was
            s.send("\x0bX")
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT").split(b"\r\n")[:2], [b"first line", b"secoXnd"])

    def test_a_key_meeting_both_masks_opens_only_the_more_specific_tool(self):
        # Ctrl+Alt+Up carries the Alt of an Alt-only chat key too: the shell
        # alone opens, and no chat follows it.
        config = settings(LOCAL="Y", CHATKEY="A", DOSKEY="CA")
        with shell_session('echo ran >> "$W/runs"', config=config) as s:
            s.send(SHELL_KEY)
            wait_until(lambda: s.exists("runs"))
            s.settle(0.5)
            self.assertNotIn("Chat mode:", s.text())
            s.send("\x1b[1;3Ax")  # Alt+Up still opens the chat, and only it
            s.wait_for("Chat mode:")
            s.send("\x1b")
            s.wait_for("Max lines")
            s.send("\x0bX")
            self.assertEqual(s.wait_exit(), 1)  # nothing was typed: no message
            self.assertEqual(s.read("runs"), b"ran\n")

    def test_a_directory_that_cannot_be_entered_again_is_left_and_said(self):
        with shell_session('mv "$W" "$W.moved"') as s:
            s.send("kept")
            s.send(SHELL_KEY)
            s.wait_for("Cannot go back to " + s.work + "/; staying in " + s.work[:20])
            self.assertIn("kept", s.row(5))
            s.send("\x0bX")
            self.assertEqual(s.wait_exit(), 0)
            with open(os.path.join(s.work + ".moved", "MSG.TXT"), "rb") as f:
                self.assertEqual(f.read().split(b"\r\n")[0], b"kept")

    def test_ctrl_c_in_the_shell_ends_the_shell_not_the_editor(self):
        with shell_session('echo started > "$W/started"; sleep 20') as s:
            s.send("kept" + SHELL_KEY)
            wait_until(lambda: s.exists("started"))
            s.send("\x03")  # the terminal's interrupt key in cooked mode
            s.wait_for("Max lines")
            s.settle(0.2)
            self.assertTrue(s.child.isalive())
            s.send("\x0bX")
            self.assertEqual(s.wait_exit(), 0)

    def test_sigterm_during_the_shell_ends_both_and_leaves_no_file(self):
        for sig in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(sig=sig), shell_session('echo $$ > "$W/pid"; exec sleep 30') as s:
                s.send(SHELL_KEY)
                wait_until(lambda: s.exists("pid") and s.read("pid").strip())
                child = int(s.read("pid"))
                os.kill(s.child.pid, sig)
                self.assertEqual(s.wait_exit(), 1)
                self.assertFalse(s.exists("SCREEN.001"))
                wait_until(lambda: not alive(child))

    def test_sigterm_during_the_shell_ends_the_command_it_runs_too(self):
        # A host's script runs the editor (so the editor does not lead the
        # terminal's session, whose end would hang up everything on it), and
        # the shell waits for a command of its own, as a batch macro's long
        # job: the host's signal to the editor ends the shell and that command.
        script = ('echo $PPID > "$W/editor"; echo $$ > "$W/shell"; '
                  'sh -c \'echo $$ > "$1"; exec sleep 30\' sh "$W/pid"')
        with shell_session(script, host='"$@"; echo host goes on; sleep 30') as s:
            s.send(SHELL_KEY)
            wait_until(lambda: s.exists("pid") and s.read("pid").strip())
            pids = [int(s.read(name)) for name in ("editor", "shell", "pid")]
            os.kill(pids[0], signal.SIGTERM)
            s.wait_for("host goes on")
            wait_until(lambda: not any(alive(pid) for pid in pids))

def alive(pid):
    try:
        os.kill(pid, 0)
        # A zombie waits for a parent that has gone: init reaps it soon.
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (ProcessLookupError, FileNotFoundError):
        return False


class ShellWithCaller(unittest.TestCase):
    """The operator's shell while a caller is on the serial line."""

    def run_with_held_shell(self):
        path = os.path.join(self.tmp, "shell.sh")
        with open(path, "w") as f:
            f.write("#!/bin/sh\necho shell output; echo $$ > shell; touch in-shell\n"
                    "while [ ! -e go ]; do sleep 0.05; done; rm go in-shell\n")
        os.chmod(path, 0o755)
        return CallerRun("serial", files={"MSG.TXT": b"text\r\n"}, env={"SHELL": path})

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="dv-shell-")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def test_the_caller_sees_one_line_and_their_keys_wait(self):
        with self.run_with_held_shell() as run:
            run.local.send(SHELL_KEY)
            wait_until(lambda: run.exists("in-shell"))
            run.wait_for("DOS Shell... Type EXIT to return to DARIVidi...")
            run.send("typed meanwhile")
            run.settle(0.3)
            self.assertNotIn(b"shell output", run.caller.raw)
            self.assertNotIn("typed meanwhile", run.caller.text())
            run.local.wait_for("shell output")
            with open(run.path("go"), "w"):
                pass
            run.wait_for("typed meanwhile")
            run.wait_for("typed meanwhile", local=True)
            # Repainted: the editor's screen, nothing of the shell line.
            self.assertIn("Max lines", run.caller.text())
            self.assertNotIn("DOS Shell", run.caller.text())
            run.send("\x0bX")
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.read("MSG.TXT"), b"typed meanwhiletext\r\n")

    def test_a_shell_opened_at_the_exit_menu_gives_both_screens_the_menu_back(self):
        with self.run_with_held_shell() as run:
            run.send("\x1a")
            run.wait_for("[ASRDCT]", local=True)
            run.settle(0.2)
            before = [(s.text(), s.screen.cursor.x, s.screen.cursor.y) for s in (run.local, run.caller)]
            run.local.send(SHELL_KEY)
            wait_until(lambda: run.exists("in-shell"))
            with open(run.path("go"), "w"):
                pass
            wait_until(lambda: not run.exists("in-shell"))
            run.settle(0.3)
            after = [(s.text(), s.screen.cursor.x, s.screen.cursor.y) for s in (run.local, run.caller)]
            self.assertEqual(after, before)
            run.send("S")
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.read("MSG.TXT"), b"text\r\n")

    def test_a_caller_who_hangs_up_during_the_shell_ends_the_run_and_the_shell(self):
        with self.run_with_held_shell() as run:
            run.local.send(SHELL_KEY)
            wait_until(lambda: run.exists("in-shell"))
            shell = session_members(int(run.read("shell")))
            self.assertTrue(shell)
            run.hang_up()
            self.assertEqual(run.wait_exit(), 1)
            self.assertFalse(run.exists("SCREEN.001"))
            wait_until(lambda: not any(alive(pid) for pid in shell), timeout=1.0)


def interactive_session(host=None):
    """A run with COMSPEC /bin/sh, an interactive shell as the operator
    gets it; with `host`, the editor runs inside that sh script as "$@"."""
    kw = dict(args=STANDARD_ARGS, setup=lambda s: s.configure(OPERATOR), env={"COMSPEC": "/bin/sh", "PS1": "$ "})
    s = HostedSession(host, **kw) if host else Session(**kw)
    s.wait_for("Max lines")
    s.settle(0.15)
    return s


def session_members(sid):
    """Pids of the living processes of session `sid`."""
    found = []
    for name in os.listdir("/proc"):
        try:
            with open("/proc/%s/stat" % name) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        if fields[0] != "Z" and int(fields[3]) == sid:
            found.append(int(name))
    return found


class InteractiveShell(unittest.TestCase):
    """The shell on a terminal of its own: its jobs are in its session."""

    def test_every_ending_signal_ends_the_shell_and_its_jobs_and_restores_the_console(self):
        host = 'stty -g > before; "$@"; echo EXIT=$?; stty -g > after; echo DONE; sleep 30'
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT,
                    signal.SIGUSR1, signal.SIGALRM, signal.SIGSEGV):
            with self.subTest(sig=sig.name), interactive_session(host) as s:
                s.send(SHELL_KEY)
                s.wait_for("DOS Shell")
                s.send('echo $$ $PPID > ids; sleep 4243 & sleep 4242\r')
                wait_until(lambda: s.exists("ids") and len(s.read("ids").split()) == 2)
                shell, editor = map(int, s.read("ids").split())
                wait_until(lambda: len(session_members(shell)) == 3)  # the shell and both sleeps
                jobs = session_members(shell)
                os.kill(editor, sig)
                wait_until(lambda: not any(alive(pid) for pid in jobs), timeout=1.0)
                s.wait_for("DONE")
                self.assertEqual(s.read("after"), s.read("before"))
                self.assertNotIn("EXIT=0", s.text())

    def test_ctrl_c_typed_in_the_shell_reaches_its_job(self):
        with interactive_session() as s:
            s.send(SHELL_KEY)
            s.wait_for("DOS Shell")
            s.send("sleep 4242; echo after-sleep\r")
            s.settle(0.3)
            s.send("\x03")
            s.send("echo still-here\r")
            s.wait_for("still-here")
            self.assertFalse(any(s.row(n).strip() == "after-sleep" for n in range(1, 26)))
            s.send("exit\r")
            s.wait_for("Max lines")
            self.assertTrue(s.child.isalive())

    def test_f11_after_the_shell_shows_what_it_left(self):
        with interactive_session() as s:
            s.send("kept")
            s.send(SHELL_KEY)
            s.wait_for("DOS Shell")
            s.send("echo marker; exit\r")
            s.wait_for("Max lines")
            s.settle(0.2)
            editing = s.text()
            self.assertNotIn("marker", editing)
            s.send("\x1b[23~")
            s.wait_for("marker")
            self.assertTrue(any(s.row(n).strip() == "marker" for n in range(1, 26)))
            s.send("x")
            s.settle(0.3)
            self.assertEqual(s.text(), editing)
            s.send("\x0bX")
            self.assertEqual(s.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
