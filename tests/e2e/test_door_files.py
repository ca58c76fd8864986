"""The drop files of today's hosts: DOOR32.SYS (SETUP 4), which also hands
over the caller's line, DOOR.SYS (SETUP 5) and MSGINF (SETUP 6, and beside 4
and 5), each written as a host writes it and run as a host runs the editor."""
import os
import socket
import subprocess
import unittest

from caller_line import IAC, WILL, ECHO, CallerRun, door32_sys
from editing_session import settings_text
from harness import Session
from host_kit import LINES_BY_TENS, dos_text, record_names

SAVE_NOW = "\x0bX"
MSGINF = dos_text("John Smith", "Blue Fox", "Hello there", "0", "General Chat", "NO")


def door_sys(lines=52, port="COM1:", graphics="GR"):
    """A DOOR.SYS of 31 or 52 lines with the values the editor reads."""
    values = {1: port, 10: "John Smith", 15: "30", 19: "45", 20: graphics, 21: "25", 26: "12",
              36: "Blue Fox"}
    return dos_text(*[values.get(n, "x%d" % n) for n in range(1, lines + 1)])


def run_to_end(files, setup, env=None, pass_fds=()):
    """Runs the editor without a terminal; (exit code, last line, the session)."""
    s = Session(start=False)
    s.configure(settings_text(**setup))
    for name, data in files.items():
        s.write(name, data)
    p = subprocess.run([os.path.join(s.home, "darividi"), "MSG.TXT", "79", "25", "200"], cwd=s.work,
                       env=dict(s.env, **(env or {})), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, pass_fds=pass_fds, timeout=20)
    return p.returncode, p.stdout.strip().splitlines()[-1].decode("latin-1"), s


class Door32(unittest.TestCase):
    def test_comm_type_2_is_the_telnet_socket_it_hands_over(self):
        with CallerRun("fd", telnet=True, door32={}, settings={"LINES": LINES_BY_TENS},
                       files={"MSG.TXT": b"Hi\r\n"}) as run:
            self.assertTrue(run.caller.raw.startswith(bytes([IAC, WILL, ECHO])), run.caller.raw[:20])
            run.caller.agree(rows=25)
            run.wait_for("Max lines: 30")  # level 30 of line 8
            run.send("More \r")
            run.wait_for("More")
            run.send(SAVE_NOW)
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.read("MSG.TXT"), b"More \r\nHi\r\n")
            self.assertIn("John Smith", record_names(run.files.read("USER.TAG", "home")))
            self.assertTrue(run.exists("DOOR32.SYS"))  # the host's file is left alone

    def test_comm_type_1_is_the_serial_line_it_hands_over(self):
        with CallerRun("serial", door32={}, files={"door32.sys": b""}) as run:
            run.send("Over the line\r")
            run.wait_for("Over the line")
            run.wait_for("Over the line", local=True)
            run.send(SAVE_NOW)
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.read("MSG.TXT"), b"Over the line\r\n")

    def test_comm_type_0_is_the_operator_at_the_console(self):
        def setup(s):
            s.configure(settings_text(SETUP=4, LOCAL="Y", COMPORT=1, FOSSIL="Y", LINES=LINES_BY_TENS))
            s.write("door32.sys", door32_sys(comm=0, handle=0))
        with Session(args=["MSG.TXT", "79", "25", "200"], setup=setup) as s:
            s.wait_for("Max lines: 4000")  # level 255: the operator
            s.send("Typed here")
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"Typed here\r\n")

    def test_a_handle_that_is_no_caller_ends_before_the_message_is_touched(self):
        listener = socket.socket()
        listener.bind(("127.0.0.1", 0))
        listener.listen(1)
        with open(os.devnull, "rb") as null:
            for handle, passed in (("9", ()), (str(null.fileno()), (null.fileno(),)),
                                   (str(listener.fileno()), (listener.fileno(),))):
                with self.subTest(handle=handle):
                    code, last, s = run_to_end({"MSG.TXT": b"Hi\r\n", "DOOR32.SYS": door32_sys(handle=handle)},
                                               {"SETUP": 4}, pass_fds=passed)
                    try:
                        self.assertEqual(code, 1)
                        self.assertEqual(last, "DOOR32.SYS names the caller's handle %s, which is no open "
                                               "terminal or connected socket." % handle)
                        self.assertEqual(s.read("MSG.TXT"), b"Hi\r\n")
                    finally:
                        s.close()
        listener.close()

    def test_refusals_and_a_missing_drop_file_end_unsaved(self):
        cases = [
            (4, {"DOOR32.SYS": door32_sys(emulation=0)},
             "DOOR32.SYS says the caller's terminal has no ANSI; the editor needs an ANSI terminal."),
            (5, {"DOOR.SYS": door_sys(graphics="NG")},
             "DOOR.SYS says the caller's terminal has no ANSI; the editor needs an ANSI terminal."),
            (4, {}, "Edit %sDEFAULT.DEF to make DARIVidi look for something else."),
            (6, {}, "Edit %sDEFAULT.DEF to make DARIVidi look for something else."),
        ]
        for setup, files, said in cases:
            with self.subTest(setup=setup, files=list(files)):
                code, last, s = run_to_end(dict(files, **{"MSG.TXT": b"Hi\r\n"}), {"SETUP": setup})
                try:
                    self.assertEqual(code, 1)
                    self.assertEqual(last, said.replace("%s", s.path("CONFIG/", "home")))
                    self.assertEqual(s.read("MSG.TXT"), b"Hi\r\n")
                finally:
                    s.close()


class PassedDescriptor(unittest.TestCase):
    def test_a_descriptor_that_is_no_caller_gives_the_fossil_line(self):
        # /dev/null, a file, a directory, a listening socket: none is a caller.
        listener = socket.socket()
        listener.bind(("127.0.0.1", 0))
        listener.listen(1)
        here = os.path.dirname(os.path.abspath(__file__))
        with open(os.devnull, "rb") as null, open(__file__, "rb") as plain:
            folder = os.open(here, os.O_RDONLY)
            try:
                for fd in (null.fileno(), plain.fileno(), folder, listener.fileno()):
                    with self.subTest(fd=fd):
                        code, last, s = run_to_end({"MSG.TXT": b"Hi\r\n"}, {"COMPORT": 1, "FOSSIL": "Y"},
                                                   env={"DARIVIDI_FD": str(fd)}, pass_fds=(fd,))
                        s.close()
                        self.assertEqual((code, last), (1, "Fossil Driver failed initialization."))
            finally:
                os.close(folder)
                listener.close()


class DoorSysAndMsgInf(unittest.TestCase):
    def header(self, setup, files, args=("MSG.TXT", "79", "25", "200"), bbs=0):
        def prepare(s):
            s.configure(settings_text(SETUP=setup, BBS=bbs, LINES=LINES_BY_TENS))
            for name, data in files.items():
                s.write(name, data)
        return Session(args=list(args), setup=prepare)

    def test_door_sys_of_31_and_52_lines_with_and_without_msginf(self):
        for lines in (31, 52):
            for msginf in (False, True):
                files = {"door.sys" if lines == 31 else "DOOR.SYS": door_sys(lines)}
                if msginf:
                    files["msginf"] = MSGINF
                with self.subTest(lines=lines, msginf=msginf), self.header(5, files) as s:
                    s.wait_for("Max lines: 30")
                    if msginf:
                        self.assertIn("Title : Hello there", s.row(1))
                        self.assertIn("To    : Blue Fox, General Chat", s.row(2))
                    else:
                        self.assertIn("Title : MSG.TXT", s.row(1))
                        self.assertIn("To    : " + s.home, s.row(2))
                    s.send("x" + SAVE_NOW)
                    self.assertEqual(s.wait_exit(), 0)
                    self.assertIn("John Smith", record_names(s.read("USER.TAG", "home")))

    def test_door32_sys_with_msginf_shows_the_message_on_the_header(self):
        with CallerRun("fd", door32={}, files={"MSGINF": MSGINF}) as run:
            self.assertIn("Title : Hello there", run.caller.row(1))
            self.assertIn("To    : Blue Fox, General Chat", run.caller.row(2))
            run.send("x" + SAVE_NOW)
            self.assertEqual(run.wait_exit(), 0)

    def test_msginf_alone_finds_the_record_by_name_and_edits_the_quoted_msgtmp(self):
        quoted = b" JS> The replied-to text\r\n JS> and its second line\r\n"
        with self.header(6, {"msginf": MSGINF, "MSGTMP": quoted}, args=("", "79", "25", "200"),
                         bbs=2) as s:
            s.wait_for("JS> and its second line")
            self.assertIn("Title : Hello there", s.row(1))
            self.assertIn("To    : Blue Fox, General Chat", s.row(2))
            s.send("\x11CMy answer" + SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            saved = s.read("MSGTMP")
            self.assertTrue(saved.startswith(b" JS> The replied-to text"), saved)
            self.assertIn(b"My answer", saved)
            self.assertIn("John Smith", record_names(s.read("USER.TAG", "home")))


if __name__ == "__main__":
    unittest.main()
