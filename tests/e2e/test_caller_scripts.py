"""The host start scripts under extras/, each run as a sysop would run it: the
caller types, the text wraps, the caller saves, and the message file holds
exactly what was typed."""
import os
import re
import shlex
import subprocess
import tempfile
import unittest

from caller_line import CallerRun, LocalConsole
from editing_session import settings_text
from harness import ROOT

EXTRAS = os.path.join(ROOT, "extras")
GUIDE = os.path.join(ROOT, "docs", "HOSTS.md")
SAVE_NOW = "\x0bX"
TYPED = ("A sysop reads this sample and adapts it to the board it runs on, one "
         "script for each way a caller comes in\r")
SAVED = (b"A sysop reads this sample and adapts it to the board it runs on, one script for\r\n"
         b"each way a caller comes in\r\n")


def script(name, before=""):
    """A sh snippet that runs extras/NAME the way the host guide shows it, in
    the node directory it is started in: its own arguments BEFORE, then MSG.TXT
    and the editor's defaults, with the program ("$1") as DARIVIDI."""
    return ('DARIVIDI="$1"; export DARIVIDI; exec "%s" %s MSG.TXT'
            % (os.path.join(EXTRAS, name), before))


class HostScripts(unittest.TestCase):
    def type_and_save(self, run):
        run.send(TYPED)
        run.wait_for("each way a caller")
        run.send(SAVE_NOW)
        self.assertEqual(run.wait_exit(), 0)
        self.assertEqual(run.read("MSG.TXT"), SAVED)

    def test_stdio_the_callers_pty_on_our_standard_streams(self):
        s = LocalConsole(shell=script("host-stdio.sh"))
        try:
            s.wait_for("Max lines:")
            self.assertNotIn("Settings: DEFAULT", s.text())  # the caller, not the operator
            self.type_and_save(s)
        finally:
            s.close()

    def test_stdio_telnet_a_socket_on_our_standard_streams(self):
        with CallerRun("stdio", telnet=True, telnet_env=False, args=[],
                       shell=script("host-stdio-telnet.sh"), ready=None) as run:
            while len(run.caller.commands) < 7:
                run.pump(0.05)
            run.caller.agree(rows=30)
            run.wait_for("Max lines:")
            self.type_and_save(run)

    def test_serial_a_pty_pair_as_the_serial_line(self):
        with CallerRun("serial", shell='dev=$DARIVIDI_PORT; unset DARIVIDI_PORT; ' +
                       script("host-serial.sh", '"$dev"'), args=[],
                       home_files={"CONFIG/SERIAL.DEF": settings_text(COMPORT=1, FOSSIL="N")}) as run:
            self.assertIn("Settings: SERIAL", run.local.text())
            self.type_and_save(run)

    def test_fd_a_passed_socket_with_and_without_telnet(self):
        for flag in ("", "-t"):
            with self.subTest(flag=flag):
                with CallerRun("fd", telnet=bool(flag), telnet_env=False, ready=None,
                               shell='fd=$DARIVIDI_FD; unset DARIVIDI_FD; ' +
                               script("host-fd.sh", flag + ' "$fd"'), args=[],
                               home_files={"CONFIG/NODE.DEF": settings_text(COMPORT=1, FOSSIL="Y")}
                               ) as run:
                    if flag:
                        while len(run.caller.commands) < 7:
                            run.pump(0.05)
                        run.caller.agree()
                    run.wait_for("Max lines:")
                    self.assertEqual(bool(run.caller.commands), bool(flag))
                    self.type_and_save(run)


    def test_door32_writes_the_drop_files_and_hands_over_the_socket(self):
        with CallerRun("fd", telnet=True, telnet_env=False, ready=None, args=[],
                       shell='fd=$DARIVIDI_FD; unset DARIVIDI_FD; USER_NAME="John Smith"; '
                             'USER_NUMBER=12; MSG_SUBJECT="Hello there"; MSG_AREA="General Chat"; '
                             'export USER_NAME USER_NUMBER MSG_SUBJECT MSG_AREA; ' +
                             script("host-door32.sh", '-t "$fd"'),
                       home_files={"CONFIG/DOOR32.DEF": settings_text(SETUP=4)}) as run:
            while len(run.caller.commands) < 7:
                run.pump(0.05)
            run.caller.agree()
            run.wait_for("Max lines:")
            self.assertIn("Title : Hello there", run.caller.row(1))
            self.assertIn("To    : All, General Chat", run.caller.row(2))
            self.assertTrue(run.read("DOOR32.SYS").startswith(b"2\r\n"))
            self.type_and_save(run)


# Stands in for the editor: records where and how a script started it.
FAKE_EDITOR = """#!/bin/sh
if [ "$1" = -V ]; then echo "Home directory: $OUT/"; exit 0; fi
{ pwd; echo "FD=${DARIVIDI_FD:-} PORT=${DARIVIDI_PORT:-} TELNET=${DARIVIDI_TELNET:-}"; printf '%s\\n' "$@"; } > "$OUT/started"
"""


class GuideCommandLines(unittest.TestCase):
    """Every host command the guide shows starts the editor in the node's
    directory on the named message file, with the settings the guide gives."""

    def test_guide_commands_and_sample_scripts_disagree(self):
        guide = open(GUIDE).read()
        commands = re.findall(r"^ +(?:[A-Z_]+=\S+ )*/srv/bbs/bin/(host-[a-z0-9-]+\.sh [^\n]*)$", guide, re.M)
        commands += re.findall(r'EXEC:"/srv/bbs/bin/(host-[a-z0-9-]+\.sh [^"]*)"', guide)
        self.assertGreaterEqual(len(commands), 6, commands)
        for command in commands:
            with self.subTest(command=command), tempfile.TemporaryDirectory() as tmp:
                fake = os.path.join(tmp, "darividi")
                with open(fake, "w") as f:
                    f.write(FAKE_EDITOR)
                os.chmod(fake, 0o755)
                node = os.path.join(tmp, "node")
                os.mkdir(node)
                argv = shlex.split(command)
                env = dict(os.environ, DARIVIDI=fake, OUT=tmp, BBS_NODES=tmp)
                env.pop("DARIVIDI_TELNET", None)
                # Descriptor 5 is open, as the guide's host keeps the caller's socket there.
                subprocess.run(["sh", "-c", 'exec "$@" 5</dev/null', "sh",
                                os.path.join(EXTRAS, argv[0])] + argv[1:], cwd=node, env=env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, timeout=10)
                with open(os.path.join(tmp, "started")) as f:
                    where, devices, *args = f.read().splitlines()
                self.assertIn(where, (node, os.path.join(tmp, "node2")))
                self.assertEqual(args[0], "MSG.TXT")
                if "MSG.TXT 79 0 200" in command:
                    self.assertEqual(args[1:4], ["79", "0", "200"])
                if argv[0] == "host-fd.sh":
                    self.assertEqual(devices, "FD=5 PORT= TELNET=1")
                if argv[0] == "host-serial.sh":
                    self.assertEqual(devices, "FD= PORT=/dev/ttyUSB0 TELNET=")
                if argv[0] == "host-door32.sh":
                    self.assertEqual(devices, "FD= PORT= TELNET=")
                    with open(os.path.join(node, "DOOR32.SYS"), "rb") as f:
                        self.assertEqual(f.read().split(b"\r\n")[:2], [b"2", b"5"])
                if argv[0] == "host-stdio-telnet.sh":
                    self.assertEqual(devices, "FD= PORT= TELNET=1")


if __name__ == "__main__":
    unittest.main()
