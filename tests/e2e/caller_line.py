"""The editor started as a host starts it with a caller on a line of their own.

The local console is a Session (its own pseudo-terminal, read by pyte as the
operator sees it); the caller is at the other end of the line and has a pyte
screen of their own, fed from exactly the bytes sent to them:

  line="serial"  a pty pair as the serial line: DARIVIDI_PORT names the slave,
                 the caller holds the master (COMPORT 1, FOSSIL off);
  line="fd"      a socket pair, one end passed as DARIVIDI_FD (COMPORT 1,
                 FOSSIL on), with DARIVIDI_TELNET=1 when telnet=True;
  line="stdio"   a socket pair whose one end is the editor's standard input
                 and output (COMPORT 0, LOCAL off); there is no local console;
  line="telnet-client"   the real telnet client in a pty of its own connects
                 to a test host on 127.0.0.1, which passes the accepted socket
                 as DARIVIDI_FD with DARIVIDI_TELNET=1 (COMPORT 1, FOSSIL on);
  line="serial-terminal" picocom in a pty of its own on one end of a socat
                 pty pair, the editor on the other (COMPORT 1, FOSSIL off).
For the last two the caller's screen is the client's own terminal.

With keep_host_end=True on the "fd" line, `host_end` is a copy of the
editor's end that the host keeps: what the editor left unread is there.

With `door32` (a dict of door32_sys() values, {} for the defaults) on the
"serial" or "fd" line, the host names the caller's end in DOOR32.SYS instead
(SETUP 4; COMPORT 0, so the drop file alone decides): comm type 1 hands over
the pty's slave, set raw as a host sets up its line, comm type 2 the socket
(telnet with telnet=True). Nothing is in DARIVIDI_PORT or DARIVIDI_FD.

`shell` runs the program inside that sh script as "$@" (a host's start
script, or readings around the run). With telnet=True (and DARIVIDI_TELNET=1
set unless telnet_env=False) the caller's end speaks telnet: commands are taken out of
what it receives (kept in `caller.commands`), IAC IAC is one byte, and
`caller.agree()` answers the editor's requests as a willing client does.
With answers=True the caller's terminal answers the editor's question for its
character set (the cursor position query): as a UTF-8 terminal with utf8=True
(DARIVIDI_CALLER_CHARSET then left to its default, auto), else as a one-byte one.

    with CallerRun("serial", settings={"WARNTIME": 0}) as run:
        run.caller.send("Hello\\r")
        run.wait_for("Hello")            # on the caller's screen
        run.wait_for("Hello", local=True)
        code = run.wait_exit()
"""
import os
import select
import socket
import subprocess
import tempfile
import termios
import tty
import time

import pexpect
import ptyprocess
import pyte

from editing_session import settings_text
from harness import AnsweringScreen, Session

STANDARD_ARGS = ["MSG.TXT", "79", "25", "200"]
IAC, DONT, DO, WONT, WILL, SB, SE = 255, 254, 253, 252, 251, 250, 240
BINARY, ECHO, SGA, TTYPE, NAWS = 0, 1, 3, 24, 31


def door32_sys(comm=2, handle=0, emulation=1, record=12, name="John Smith", alias="Blue Fox",
               level=30, node=1):
    """A DOOR32.SYS as today's hosts write it (11 lines, CR LF)."""
    values = [comm, handle, 38400, "Some Host 1.0", record, name, alias, level, 45, emulation, node]
    return "".join("%s\r\n" % v for v in values).encode("latin-1")


class Caller:
    """The caller's end of the line: what they send and what they see."""

    def __init__(self, fd, rows=25, cols=80, telnet=False, utf8=False, answers=False):
        self.fd = fd
        self.telnet = telnet
        self.utf8 = utf8
        # With `answers` the terminal answers the cursor position query (as a
        # UTF-8 terminal when utf8, else as a one-byte one).
        self.screen = AnsweringScreen(cols, rows, answers)
        self.stream = pyte.Stream(self.screen)
        self.raw = b""          # every byte received, protocol included
        self.data = b""         # the bytes that are not telnet protocol
        self.commands = []      # (verb, option) or ("SB", bytes) received
        self._state = b""
        self.closed = False

    def send(self, data):
        if isinstance(data, str):
            data = data.encode("latin-1")
        while data:
            n = os.write(self.fd, data)
            data = data[n:]

    def pump(self, timeout=0.05):
        """Reads what arrived within the timeout; True when anything did."""
        got = False
        end = time.time() + timeout
        while not self.closed:
            left = max(0.0, end - time.time())
            if not select.select([self.fd], [], [], left)[0]:
                break
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:      # EIO: the editor closed its end of the pty
                chunk = b""
            if not chunk:
                self.closed = True
                break
            self.feed(chunk)
            got = True
        return got

    def feed(self, chunk):
        self.raw += chunk
        data = self._strip_telnet(chunk) if self.telnet else chunk
        self.data += data
        text = data.decode("utf-8", "replace") if self.utf8 else data.decode("cp437")
        self.stream.feed(text)
        self.screen.send_answers(self.send)

    def _strip_telnet(self, chunk):
        buf = self._state + chunk
        out = bytearray()
        i = 0
        while i < len(buf):
            b = buf[i]
            if b != IAC:
                out.append(b)
                i += 1
                continue
            if i + 1 >= len(buf):
                break
            verb = buf[i + 1]
            if verb == IAC:
                out.append(IAC)
                i += 2
            elif verb in (WILL, WONT, DO, DONT):
                if i + 2 >= len(buf):
                    break
                self.commands.append((verb, buf[i + 2]))
                i += 3
            elif verb == SB:
                end = buf.find(bytes([IAC, SE]), i)
                if end < 0:
                    break
                self.commands.append(("SB", bytes(buf[i + 2:end])))
                i = end + 2
            else:
                self.commands.append((verb, None))
                i += 2
        self._state = bytes(buf[i:])
        return bytes(out)

    def agree(self, rows=None, cols=80, terminal=None):
        """Answers the editor's requests as a willing client; with `rows`,
        reports the window size; with `terminal`, names its terminal
        (TERMINAL-TYPE, the name sent with the agreement), else refuses to."""
        reply = b""
        for verb, option in self.commands:
            if verb == WILL and option in (ECHO, SGA, BINARY):
                reply += bytes([IAC, DO, option])
            elif verb == DO and option in (SGA, BINARY, NAWS):
                reply += bytes([IAC, WILL, option])
            elif verb == DO and option == TTYPE:
                reply += bytes([IAC, WILL if terminal else WONT, TTYPE])
                if terminal:
                    reply += bytes([IAC, SB, TTYPE, 0]) + terminal.encode() + bytes([IAC, SE])
        if rows:
            reply += naws(cols, rows)
        self.send(reply)

    def text(self):
        return "\n".join(self.screen.display)

    def row(self, n):
        return self.screen.display[n - 1]


def naws(cols, rows):
    """A window size report, with IAC doubled where a byte is 255."""
    body = bytes([cols >> 8, cols & 255, rows >> 8, rows & 255]).replace(b"\xff", b"\xff\xff")
    return bytes([IAC, SB, NAWS]) + body + bytes([IAC, SE])


class _SpawnPassing(pexpect.spawn):
    """pexpect.spawn that leaves some descriptors open in the child."""

    def __init__(self, *args, pass_fds=(), **kwargs):
        self._pass_fds = tuple(pass_fds)
        super().__init__(*args, **kwargs)

    def _spawnpty(self, args, **kwargs):
        return ptyprocess.PtyProcess.spawn(args, pass_fds=self._pass_fds, **kwargs)


class LocalConsole(Session):
    """A Session whose program also keeps the caller's descriptor. With
    `shell`, the program runs inside that sh script as "$@"."""

    def __init__(self, pass_fds=(), shell=None, **kwargs):
        self.pass_fds = pass_fds
        self.shell = shell
        super().__init__(**kwargs)

    def start(self):
        program = os.path.join(self.home, "darividi")
        command, args = program, self.args
        if self.shell:
            command, args = "/bin/sh", ["-c", self.shell, "sh", program] + self.args
        self.child = _SpawnPassing(command, args, cwd=self.work, env=self.env,
                                   dimensions=(self.rows, self.cols), timeout=10,
                                   pass_fds=self.pass_fds)
        return self


class CallerRun:
    """One run of the editor with the caller on `line`; see the module text."""

    def __init__(self, line="serial", telnet=False, settings=None, files=None, home_files=None,
                 env=None, args=STANDARD_ARGS, rows=25, caller_rows=25, ready="Max lines:",
                 utf8=False, shell=None, telnet_env=True, door32=None, keep_host_end=False,
                 answers=False):
        self.line = line
        values = {"ESCTICKS": 100, "COMPORT": 0 if line == "stdio" else 1,
                  "FOSSIL": "Y" if line in ("fd", "telnet-client") else "N"}
        if door32 is not None:
            values.update({"SETUP": 4, "COMPORT": 0, "FOSSIL": "N"})
        values.update(settings or {})
        env = dict(env or {})
        if telnet and telnet_env and door32 is None:
            env["DARIVIDI_TELNET"] = "1"
        files = dict(files or {})

        def hand_over(fd, comm):
            files["DOOR32.SYS"] = door32_sys(**dict({"comm": comm, "handle": fd}, **door32))
        if utf8 and not answers:
            env["DARIVIDI_CALLER_CHARSET"] = "utf8"  # else the editor finds it out
        self._keep = []          # our copies of the editor's end, closed at the end
        self._clients = []       # client programs and helpers, ended at the end
        self.process = None
        self.local = None

        def setup(s):
            s.configure(settings_text(**values))
            for name, data in (files or {}).items():
                s.write(name, data)
            for name, data in (home_files or {}).items():
                s.write(name, data, where="home")

        if line == "serial":
            master, slave = os.openpty()
            self._keep.append(slave)
            passed = ()
            if door32 is not None:
                tty.setraw(slave)
                os.set_inheritable(slave, True)
                hand_over(slave, 1)
                passed = (slave,)
            else:
                env["DARIVIDI_PORT"] = os.ttyname(slave)
            self.line_modes = termios.tcgetattr(slave)  # the device's settings as the host left them
            self.caller = Caller(master, caller_rows, telnet=telnet, utf8=utf8, answers=answers)
            self.local = LocalConsole(args=args, rows=rows, env=env, setup=setup, shell=shell,
                                      pass_fds=passed)
        elif line == "fd":
            ours, theirs = socket.socketpair()
            self._sockets = (ours, theirs)
            if keep_host_end:  # the host's own copy of the editor's end, to read what was left
                self.host_end = os.dup(theirs.fileno())
                self._keep.append(self.host_end)
            os.set_inheritable(theirs.fileno(), True)
            if door32 is not None:
                hand_over(theirs.fileno(), 2 if telnet else 1)
            else:
                env["DARIVIDI_FD"] = str(theirs.fileno())
            self.caller = Caller(ours.fileno(), caller_rows, telnet=telnet, utf8=utf8, answers=answers)
            self.local = LocalConsole(args=args, rows=rows, env=env, setup=setup, shell=shell,
                                      pass_fds=(theirs.fileno(),))
            theirs.close()
        elif line == "telnet-client":
            env["DARIVIDI_TELNET"] = "1"
            listener = socket.socket()
            listener.bind(("127.0.0.1", 0))
            listener.listen(1)
            client = pexpect.spawn("telnet", ["127.0.0.1", str(listener.getsockname()[1])],
                                   dimensions=(caller_rows, 80), env=dict(os.environ, TERM="xterm"))
            self._clients.append(client)
            listener.settimeout(10)
            theirs, _ = listener.accept()
            listener.close()
            self._sockets = (theirs,)
            os.set_inheritable(theirs.fileno(), True)
            env["DARIVIDI_FD"] = str(theirs.fileno())
            self.caller = Caller(client.child_fd, caller_rows, utf8=utf8, answers=answers)
            self.local = LocalConsole(args=args, rows=rows, env=env, setup=setup, shell=shell,
                                      pass_fds=(theirs.fileno(),))
            theirs.close()
        elif line == "serial-terminal":
            link = os.path.join(tempfile.mkdtemp(prefix="dv-line-"), "line")
            self._clients.append(pexpect.spawn("socat", [
                "pty,raw,echo=0,link=%s.editor" % link, "pty,raw,echo=0,link=%s.caller" % link]))
            deadline = time.time() + 5
            while not os.path.exists(link + ".caller") and time.time() < deadline:
                time.sleep(0.02)
            client = pexpect.spawn("picocom", ["-q", "-b", "38400", link + ".caller"],
                                   dimensions=(caller_rows, 80), env=dict(os.environ, TERM="xterm"))
            self._clients.append(client)
            env["DARIVIDI_PORT"] = link + ".editor"
            self.caller = Caller(client.child_fd, caller_rows, utf8=utf8, answers=answers)
            self.local = LocalConsole(args=args, rows=rows, env=env, setup=setup, shell=shell)
        elif line == "stdio":
            ours, theirs = socket.socketpair()
            self._sockets = (ours, theirs)
            self.caller = Caller(ours.fileno(), caller_rows, telnet=telnet, utf8=utf8, answers=answers)
            self.session = Session(args=args, rows=rows, env=env, setup=setup, start=False)
            self.session.env.pop("DARIVIDI_CHARSET", None)
            command = [os.path.join(self.session.home, "darividi")] + list(args)
            if shell:
                command = ["/bin/sh", "-c", shell, "sh"] + command
            self.process = subprocess.Popen(
                command, cwd=self.session.work,
                env=self.session.env, stdin=theirs, stdout=theirs, stderr=subprocess.DEVNULL)
            theirs.close()
        else:
            raise ValueError(line)
        if ready:
            try:
                self.wait_for(ready)
                self.settle(0.15)
            except Exception:
                self.close()
                raise

    # --- files of the run ---------------------------------------------------
    @property
    def files(self):
        return self.local if self.local else self.session

    def path(self, name):
        return self.files.path(name)

    def read(self, name):
        return self.files.read(name)

    def exists(self, name):
        return self.files.exists(name)

    # --- both screens ---------------------------------------------------------
    def pump(self, timeout=0.05):
        got = self.caller.pump(timeout if not self.local else timeout / 2)
        if self.local:
            got = self.local.pump(timeout / 2) or got
        return got

    def settle(self, quiet=0.15, timeout=5.0):
        end = time.time() + timeout
        while time.time() < end:
            if not self.pump(quiet):
                return

    def send(self, data):
        self.caller.send(data)

    def wait_for(self, needle, timeout=5.0, local=False):
        screen = self.local if local else self.caller
        end = time.time() + timeout
        while True:
            self.pump(0.05)
            if needle in screen.text():
                return True
            if time.time() > end or not self.alive():
                self.pump(0.1)
                if needle in screen.text():
                    return True
                raise AssertionError("%r not on the %s screen:\n%s" % (
                    needle, "local" if local else "caller's", screen.text()))

    # --- the process ------------------------------------------------------------
    def alive(self):
        if self.process:
            return self.process.poll() is None
        return self.local.child.isalive()

    def hang_up(self):
        """The caller goes: their end of the line is closed."""
        if not self.caller.closed:
            self.caller.closed = True
            if self.line == "serial":
                os.close(self.caller.fd)
            elif self.line in ("fd", "stdio"):
                self._sockets[0].close()
        for client in self._clients:
            client.close(force=True)
        self._clients = []

    def wait_exit(self, timeout=10.0):
        end = time.time() + timeout
        while self.alive() and time.time() < end:
            self.pump(0.05)
        if self.process:
            if self.alive():
                raise AssertionError("program did not end:\n" + self.caller.text())
            return self.process.returncode
        return self.local.wait_exit(max(0.1, end - time.time()))

    def close(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.local:
            self.local.close()
        else:
            self.session.close()
        self.hang_up()
        for fd in self._keep:
            os.close(fd)
        self._keep = []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
