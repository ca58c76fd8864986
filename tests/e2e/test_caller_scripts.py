"""The host start scripts under extras/, each run as a sysop would run it: the
caller types, the text wraps, the caller saves, and the message file holds
exactly what was typed."""
import os
import unittest

from caller_line import CallerRun, LocalConsole
from editing_session import settings_text
from harness import ROOT

EXTRAS = os.path.join(ROOT, "extras")
SAVE_NOW = "\x0bX"
TYPED = ("A sysop reads this sample and adapts it to the board it runs on, one "
         "script for each way a caller comes in\r")
SAVED = (b"A sysop reads this sample and adapts it to the board it runs on, one script for\r\n"
         b"each way a caller comes in\r\n")


def script(name, after_args="", flags=""):
    """A sh snippet that runs extras/NAME for the node directory it is started
    in and MSG.TXT, with the program ("$1") as DARIVIDI."""
    return ('DARIVIDI="$1"; export DARIVIDI; exec "%s" %s "$PWD" MSG.TXT %s'
            % (os.path.join(EXTRAS, name), flags, after_args))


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
            while len(run.caller.commands) < 6:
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
                               script("host-fd.sh", '"$fd"', flag), args=[],
                               home_files={"CONFIG/NODE.DEF": settings_text(COMPORT=1, FOSSIL="Y")}
                               ) as run:
                    if flag:
                        while len(run.caller.commands) < 6:
                            run.pump(0.05)
                        run.caller.agree()
                    run.wait_for("Max lines:")
                    self.assertEqual(bool(run.caller.commands), bool(flag))
                    self.type_and_save(run)


if __name__ == "__main__":
    unittest.main()
