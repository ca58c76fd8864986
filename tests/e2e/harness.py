"""Whole-program test harness: runs the laid-out editor in a pseudo-terminal.

Each Session copies the home tree named by DARIVIDI_HOME (default build/home)
into a fresh temporary directory, so a test may change its configuration
freely, and runs the program from a separate temporary working directory, as
a host would. The terminal is 80x25 unless asked otherwise; what the program
writes is fed to a pyte screen, so tests read the rendered screen.

The terminal answers the cursor position query as terminals do: by default
as a UTF-8 terminal, with terminal="cp437" as a one-byte terminal (each byte
one character of code page 437); terminal="mute" is a one-byte terminal that
does not answer.
"""
import os
import shutil
import tempfile
import time

import pexpect
import pyte

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HOME = os.environ.get("DARIVIDI_HOME", os.path.join(ROOT, "build", "home"))

# Keys as a caller's terminal sends them.
KEY = {
    "up": "\x1b[A", "down": "\x1b[B", "right": "\x1b[C", "left": "\x1b[D",
    "home": "\x1b[H", "end": "\x1b[F", "pgup": "\x1b[5~", "pgdn": "\x1b[6~",
    "ins": "\x1b[2~", "del": "\x1b[3~", "esc": "\x1b", "enter": "\r",
    "bs": "\x7f", "tab": "\t",
}


class AnsweringScreen(pyte.Screen):
    """A pyte screen that keeps the answers a terminal sends back (the cursor
    position report), for the session to send to the program."""

    def __init__(self, cols, rows, answers=True):
        super().__init__(cols, rows)
        self.answering = answers
        self.answers = b""

    def write_process_input(self, data):
        if self.answering:
            self.answers += data.encode("ascii")

    def send_answers(self, send):
        """Hands what the terminal answered to `send`, each answer once."""
        if self.answers:
            answers, self.answers = self.answers, b""
            send(answers)

    # pyte 0.8 moves rows and cells as a terminal does, with two slips that
    # leave text on the screen which a real terminal has moved away: a row
    # never written since it was last emptied does not blank the row a line
    # delete moves it to, and a character pushed past the last column by an
    # insert stays there and comes back with the next character delete.
    def delete_lines(self, count=None):
        count = count or 1
        top, bottom = self.margins or pyte.screens.Margins(0, self.lines - 1)
        if top <= self.cursor.y <= bottom:
            self.dirty.update(range(self.cursor.y, self.lines))
            for y in range(self.cursor.y, bottom + 1):
                if y + count <= bottom and y + count in self.buffer:
                    self.buffer[y] = self.buffer.pop(y + count)
                else:
                    self.buffer.pop(y, None)
            self.carriage_return()

    def insert_characters(self, count=None):
        count = count or 1
        self.dirty.add(self.cursor.y)
        line = self.buffer[self.cursor.y]
        for x in range(self.columns, self.cursor.x - 1, -1):
            if x + count < self.columns:
                line[x + count] = line[x]
            line.pop(x, None)


class Cp437Stream(pyte.Stream):
    """Bytes shown one character each, as a one-byte (CP437) terminal shows them."""

    def feed(self, data):
        super().feed(data.decode("cp437"))


def terminal_stream(screen, terminal):
    return Cp437Stream(screen) if terminal in ("cp437", "mute") else pyte.ByteStream(screen)


class Session:
    """One run of the editor. Use as a context manager or call close()."""

    def __init__(self, args=(), rows=25, cols=80, env=None, setup=None, start=True,
                 terminal="utf8"):
        self.tmp = tempfile.mkdtemp(prefix="dv-e2e-")
        self.home = os.path.join(self.tmp, "home")
        self.work = os.path.join(self.tmp, "work")
        shutil.copytree(HOME, self.home, symlinks=True)
        os.mkdir(self.work)
        self.rows, self.cols = rows, cols
        self.terminal = terminal
        self.screen = AnsweringScreen(cols, rows, terminal != "mute")
        self.stream = terminal_stream(self.screen, terminal)
        self.raw = b""
        self.args = list(args)
        self.env = dict(os.environ)
        self.env.update({"TERM": "xterm", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        self.env.pop("DARIVIDI_CHARSET", None)
        if env:
            self.env.update(env)
        self.child = None
        if setup:
            setup(self)
        if start:
            self.start()

    # --- files -------------------------------------------------------------
    def path(self, name, where="work"):
        return os.path.join(self.work if where == "work" else self.home, name)

    def write(self, name, data, where="work"):
        p = self.path(name, where)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "wb") as f:
            f.write(data if isinstance(data, bytes) else data.encode("latin-1"))

    def read(self, name, where="work"):
        with open(self.path(name, where), "rb") as f:
            return f.read()

    def exists(self, name, where="work"):
        return os.path.exists(self.path(name, where))

    def configure(self, text, name="DEFAULT.DEF"):
        """Replaces a definition file of the copied home (the .SET is rebuilt)."""
        self.write(os.path.join("CONFIG", name), text, where="home")

    # --- the process -------------------------------------------------------
    def start(self):
        self.child = pexpect.spawn(
            os.path.join(self.home, "darividi"), self.args, cwd=self.work,
            env=self.env, dimensions=(self.rows, self.cols), timeout=10)
        return self

    def pump(self, timeout=0.05):
        """Reads whatever the program wrote within the timeout."""
        got = False
        end = time.time() + timeout
        while True:
            try:
                data = self.child.read_nonblocking(65536, timeout=max(0.0, end - time.time()))
            except pexpect.TIMEOUT:
                break
            except pexpect.EOF:
                break
            self.raw += data
            self.stream.feed(data)
            self.answer()
            got = True
            if time.time() >= end:
                break
        return got

    def answer(self):
        """Sends what the terminal answered to what it was sent."""
        self.screen.send_answers(self.send)

    def send(self, keys):
        if isinstance(keys, str):
            keys = keys.encode("latin-1")
        self.child.send(keys)

    def key(self, *names):
        for n in names:
            self.send(KEY[n])

    def text(self):
        return "\n".join(self.screen.display)

    def row(self, n):
        """Screen row n counted from 1, as the editor's own rows count."""
        return self.screen.display[n - 1]

    def cursor(self):
        """(column, row) of the cursor, both counted from 1."""
        return self.screen.cursor.x + 1, self.screen.cursor.y + 1

    def wait_for(self, needle, timeout=5.0):
        end = time.time() + timeout
        while True:
            self.pump(0.05)
            if needle in self.text():
                return True
            if time.time() > end or not self.child.isalive():
                self.pump(0.1)
                if needle in self.text():
                    return True
                raise AssertionError("%r not on screen:\n%s" % (needle, self.text()))

    def settle(self, quiet=0.15, timeout=5.0):
        """Reads until the program has been quiet for `quiet` seconds."""
        end = time.time() + timeout
        while time.time() < end:
            if not self.pump(quiet):
                return

    def wait_exit(self, timeout=10.0):
        end = time.time() + timeout
        while self.child.isalive() and time.time() < end:
            self.pump(0.05)
        self.pump(0.05)
        if self.child.isalive():
            raise AssertionError("program did not end:\n" + self.text())
        self.child.close()
        return self.child.exitstatus if self.child.exitstatus is not None else -self.child.signalstatus

    def close(self):
        if self.child is not None and self.child.isalive():
            self.child.terminate(force=True)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def run_plain(args, cwd, env=None, home=HOME, timeout=20, stdin=None):
    """Runs the program without a terminal; returns (exit code, output bytes)."""
    import subprocess
    e = dict(os.environ)
    e.update({"TERM": "xterm", "LANG": "C.UTF-8"})
    if env:
        e.update(env)
    p = subprocess.run([os.path.join(home, "darividi")] + list(args), cwd=cwd, env=e,
                       input=stdin, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    return p.returncode, p.stdout
