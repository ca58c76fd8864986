"""Callers over SSH: extras/host-ssh.sh run the way sshd runs a forced command,
on a pseudo-terminal whose terminal speaks UTF-8 or CP437 (the editor finds
out which by asking), and through the real ssh client (ssh -tt) against an SSH
server of the test's own on 127.0.0.1, when one can be started."""
import getpass
import os
import shlex
import shutil
import socket
import subprocess
import tempfile
import time
import unittest

import pexpect

from caller_line import Caller, LocalConsole
from harness import ROOT, Session

SCRIPT = os.path.join(ROOT, "extras", "host-ssh.sh")
SAVE_NOW = "\x0bX"
LAST_LINE = "\x11C"
BOXES = "\u250c\u2500\u2510\u2502"
MESSAGE = BOXES.encode("cp437") + b"\r\n"
TYPED = "Caf\u00e9 \u00fcber \u00bd, and a line long enough to wrap at the right margin of the window again"
SAVED = MESSAGE + ("Caf\u00e9 \u00fcber \u00bd, and a line long enough to wrap at the right margin of "
                   "the window\r\nagain\r\n").encode("cp437")


def started_as_sshd_starts_it(terminal):
    """The sample in the node directory with the program as DARIVIDI, on a pty."""
    def setup(s):
        s.write("MSG.TXT", MESSAGE)
    shell = 'DARIVIDI="$1" NODEDIR="%s" exec "%s"'
    s = LocalConsole(terminal=terminal, setup=setup, start=False)
    s.shell = shell % (s.work, SCRIPT)
    return s.start()


class Sample(unittest.TestCase):
    def test_utf8_and_cp437_terminals_type_see_and_save_their_characters(self):
        for terminal in ("utf8", "cp437"):
            s = started_as_sshd_starts_it(terminal)
            try:
                s.wait_for("Max lines:")
                self.assertEqual(s.row(5).rstrip(), BOXES, terminal)
                s.send(LAST_LINE)
                s.send(TYPED.encode("utf-8" if terminal == "utf8" else "cp437"))
                s.wait_for("again")
                s.send(SAVE_NOW)
                self.assertEqual(s.wait_exit(), 0, terminal)
                self.assertEqual(s.read("MSG.TXT"), SAVED, terminal)
            finally:
                s.close()

    def test_a_session_without_a_terminal_is_refused(self):
        p = subprocess.run([SCRIPT], stdin=subprocess.DEVNULL, capture_output=True,
                           env=dict(os.environ, DARIVIDI="/bin/false"))
        self.assertEqual(p.returncode, 1)
        self.assertIn(b"ssh -t", p.stderr)


class SshServer:
    """An sshd of the test's own on 127.0.0.1, letting one key in as the user
    running the test, with the sample as the key's forced command."""

    def __init__(self, forced):
        self.tmp = tempfile.mkdtemp(prefix="dv-sshd-")
        self.process = None
        sshd = shutil.which("sshd") or "/usr/sbin/sshd"
        if not os.path.exists(sshd) or not shutil.which("ssh"):
            raise unittest.SkipTest("no SSH server or client installed (openssh-server, openssh-client)")
        for name in ("host", "client"):
            subprocess.run(["ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", self.file(name)],
                           check=True)
        with open(self.file("client.pub")) as f:
            key = f.read().strip()
        with open(self.file("authorized_keys"), "w") as f:
            f.write('command="%s",no-port-forwarding,no-agent-forwarding %s\n'
                    % (forced.replace('"', '\\"'), key))
        probe = socket.socket()
        probe.bind(("127.0.0.1", 0))
        self.port = probe.getsockname()[1]
        probe.close()
        with open(self.file("sshd_config"), "w") as f:
            f.write("\n".join([
                "Port %d" % self.port, "ListenAddress 127.0.0.1",
                "HostKey %s" % self.file("host"), "PidFile %s" % self.file("sshd.pid"),
                "AuthorizedKeysFile %s" % self.file("authorized_keys"),
                "PasswordAuthentication no", "KbdInteractiveAuthentication no",
                "PermitRootLogin prohibit-password", "UsePAM no", "StrictModes no",
                "PermitTTY yes", "LogLevel ERROR", ""]))
        if os.getuid() == 0:
            os.makedirs("/run/sshd", mode=0o755, exist_ok=True)  # sshd's privilege separation
        self.log = open(self.file("log"), "wb")
        self.process = subprocess.Popen([sshd, "-D", "-e", "-f", self.file("sshd_config")],
                                        stdout=self.log, stderr=self.log)
        deadline = time.time() + 5
        while time.time() < deadline:
            if self.process.poll() is not None:
                break
            try:
                socket.create_connection(("127.0.0.1", self.port), 0.2).close()
                return
            except OSError:
                time.sleep(0.05)
        reason = open(self.file("log"), "rb").read().decode("utf-8", "replace").strip()
        self.close()
        raise unittest.SkipTest("the SSH server could not be started: %s" % (reason or "no answer"))

    def file(self, name):
        return os.path.join(self.tmp, name)

    def client(self, rows=25, cols=80):
        return pexpect.spawn("ssh", [
            "-tt", "-p", str(self.port), "-i", self.file("client"), "-o", "BatchMode=yes",
            "-o", "StrictHostKeyChecking=no", "-o", "UserKnownHostsFile=/dev/null",
            "-o", "LogLevel=ERROR", "%s@127.0.0.1" % getpass.getuser()],
            dimensions=(rows, cols), env=dict(os.environ, TERM="xterm"), timeout=15)

    def close(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(5)
        self.log.close() if hasattr(self, "log") else None
        shutil.rmtree(self.tmp, ignore_errors=True)


class ThroughSsh(unittest.TestCase):
    def test_ssh_tt_with_a_utf8_and_a_cp437_terminal(self):
        for utf8 in (True, False):
            with self.subTest(utf8=utf8):
                node = Session(start=False, setup=lambda s: s.write("MSG.TXT", MESSAGE))
                self.addCleanup(node.close)
                forced = "DARIVIDI=%s NODEDIR=%s exec %s" % (
                    shlex.quote(os.path.join(node.home, "darividi")), shlex.quote(node.work),
                    shlex.quote(SCRIPT))
                server = SshServer(forced)
                self.addCleanup(server.close)
                client = server.client()
                self.addCleanup(client.close, True)
                caller = Caller(client.child_fd, utf8=utf8, answers=True)
                self.wait(caller, "Max lines:")
                self.assertEqual(caller.row(5).rstrip(), BOXES)
                caller.send(LAST_LINE)
                caller.send(TYPED.encode("utf-8" if utf8 else "cp437"))
                self.wait(caller, "again")
                caller.send(SAVE_NOW)
                client.expect(pexpect.EOF, timeout=15)
                client.close()
                self.assertEqual(client.exitstatus, 0)
                self.assertEqual(node.read("MSG.TXT"), SAVED)

    def wait(self, caller, needle, timeout=15):
        end = time.time() + timeout
        while needle not in caller.text():
            if time.time() > end or caller.closed:
                self.fail("%r not on the caller's screen:\n%s" % (needle, caller.text()))
            caller.pump(0.05)


if __name__ == "__main__":
    unittest.main()
