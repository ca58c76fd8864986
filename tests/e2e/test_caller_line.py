"""A caller on a line of their own: the serial device, the descriptor the host
passed, and a socket on our standard streams, each started as a host starts
the editor, with the local console in its own pseudo-terminal."""
import os
import signal
import termios
import time
import unittest

from caller_line import (BINARY, DO, DONT, ECHO, IAC, NAWS, SB, SE, SGA, WILL, WONT, CallerRun,
                         naws)
from harness import Session, run_plain

SAVE_NOW = "\x0bX"
SEARCH = "\x11F"
MENU = "\x1a"
READ_FILE = "\x0bR"
GREETING = bytes([IAC, WILL, ECHO, IAC, WILL, SGA, IAC, DO, SGA,
                  IAC, WILL, BINARY, IAC, DO, BINARY, IAC, DO, NAWS, IAC, DO, 24])
MESSAGE = b"Shade \xb0 stays\r\n"
MISSPELT = b"Shade \xb0 stays xyzzyq\r\n"
LAST_LINE = "\x11C"  # the line after the end of the message
# Three lines typed with Enter as CR NUL, CR LF and CR; the NUL of the
# first also arrives in a read of its own.
ENTERS = [b"line one\r", b"\x00Here is line two\r\n", b"Third\r"]
STTY = 'stty -g > before; "$@"; rc=$?; stty -g > after; exit $rc'


def modes(fd):
    return termios.tcgetattr(fd)


class Serial(unittest.TestCase):
    def test_caller_types_wraps_and_saves_and_both_screens_show_it(self):
        with CallerRun("serial", files={"MSG.TXT": MESSAGE}, shell=STTY) as run:
            found = run.line_modes
            run.send(LAST_LINE + "The quick brown fox jumps over the lazy dog and keeps running far "
                     "past the edge of the line\r")
            run.wait_for("past the edge")
            run.wait_for("past the edge", local=True)
            self.assertNotEqual(modes(run._keep[0])[3], found[3])  # raw while serving
            for row in range(5, 9):
                self.assertEqual(run.caller.row(row), run.local.row(row), row)
            # The PC character: CP437 on the line, UTF-8 on the local console.
            self.assertIn(b"Shade \xb0 stays", run.caller.raw)
            self.assertIn("Shade \u2591 stays".encode(), run.local.raw)
            self.assertNotIn("Settings: DEFAULT", run.caller.text())  # the operator's own text
            self.assertIn("Settings: DEFAULT", run.local.text())
            run.send(SAVE_NOW)
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.read("MSG.TXT"),
                             MESSAGE + b"The quick brown fox jumps over the lazy dog and keeps "
                             b"running far past the edge\r\nof the line\r\n")
            self.assertEqual(modes(run._keep[0]), found)
            self.assertEqual(run.read("before"), run.read("after"))

    def test_the_devices_settings_come_back_after_a_signal(self):
        with CallerRun("serial") as run:
            run.local.child.kill(signal.SIGTERM)
            self.assertEqual(run.wait_exit(), 1)
            self.assertEqual(modes(run._keep[0]), run.line_modes)

    def test_a_64k_paste_arrives_whole_and_wrapped(self):
        words = " ".join("w%05d" % i for i in range(9400))  # 65 799 bytes
        with CallerRun("serial", args=["MSG.TXT", "79", "25", "4000"]) as run:
            for i in range(0, len(words), 4096):
                run.send(words[i:i + 4096])
                run.pump(0.01)
            run.send("\r")
            run.wait_for("w09399", timeout=120)
            run.send(SAVE_NOW)
            self.assertEqual(run.wait_exit(timeout=60), 0)
            saved = run.read("MSG.TXT")
        lines = saved.split(b"\r\n")
        self.assertTrue(all(len(l.rstrip(b"\x01")) <= 79 for l in lines))
        self.assertEqual(b" ".join(l.rstrip(b"\x01").rstrip(b" ") for l in lines if l).decode(),
                         words)


class RealClients(unittest.TestCase):
    def test_telnet_and_a_serial_terminal_program_type_wrap_and_save(self):
        typed = "The quick brown fox jumps over the lazy dog and keeps running far past the edge of it"
        for line in ("telnet-client", "serial-terminal"):
            with self.subTest(line=line), CallerRun(line) as run:
                # Character mode with the editor's echo, nothing typed to get
                # there: the wrap shows before Enter is pressed.
                run.send(typed)
                run.wait_for("of it")
                self.assertEqual(run.caller.row(6).rstrip(), "of it")
                run.wait_for("of it", local=True)
                self.assertEqual(run.caller.row(5), run.local.row(5))
                run.send("\r" + SAVE_NOW)
                self.assertEqual(run.wait_exit(), 0)
                self.assertEqual(run.read("MSG.TXT"), typed[:79].encode() + b"\r\nof it\r\n")


class EnterAndCharacters(unittest.TestCase):
    def test_enter_as_cr_nul_or_cr_lf_is_one_enter_on_every_callers_line(self):
        for line in ("serial", "fd", "stdio"):
            with self.subTest(line=line), CallerRun(line) as run:
                for part in ENTERS:
                    run.send(part)
                    run.settle(0.05)
                run.wait_for("Third")
                run.send(SAVE_NOW)
                self.assertEqual(run.wait_exit(), 0)
                self.assertEqual(run.read("MSG.TXT"), b"line one\r\nHere is line two\r\nThird\r\n")

    def test_utf8_caller_gets_utf8_and_types_cp437(self):
        with CallerRun("fd", utf8=True, files={"MSG.TXT": MESSAGE}) as run:
            self.assertIn("Shade \u2591 stays".encode(), run.caller.raw)
            self.assertNotIn(b"\xb0", run.caller.raw)
            run.send(LAST_LINE.encode() + "Gr\u00fc\u00df \u20ac\r".encode())  # no euro sign in CP437
            run.wait_for("Gr\u00fc\u00df")
            run.send(SAVE_NOW)
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.read("MSG.TXT"), MESSAGE + b"Gr\x81\xe1 \r\n")


class CallerAndOperator(unittest.TestCase):
    def test_only_the_operators_keys_get_operator_rights(self):
        with CallerRun("serial", settings={"DARIVIDIMACROS": "Y"}) as run:
            with open(os.path.join(run.local.tmp, "OUTSIDE.TXT"), "wb") as f:
                f.write(b"outside\r\n")
            # A PC key sent the doorway way (byte 0, scan code 82: Ins) is a
            # key as the bindings say.
            run.send(b"\x00R")
            run.wait_for("Overwrite")
            run.send(b"\x00R")
            run.wait_for("Insert")
            for who, allowed in ((run.caller, False), (run.local, True)):
                who.send(READ_FILE)
                run.wait_for("File Name read in >")
                who.send("../OUTSIDE.TXT\r")
                run.settle(0.2)
                self.assertEqual("Not allowed: only files in" in run.caller.text(), not allowed)
                self.assertEqual(run.caller.row(5).rstrip() == "outside", allowed)
            run.send(SAVE_NOW)
            self.assertEqual(run.wait_exit(), 0)

    def test_the_callers_hot_key_forms_are_no_hot_keys(self):
        # Shift+Alt+Up carries the shipped CHATKEY, Ctrl+Alt+Up the DOSKEY.
        with CallerRun("serial") as run:
            run.send("\x1b[1;4A\x1b[1;7Aok")
            run.wait_for("ok")
            run.settle(0.3)
            self.assertNotIn("Chat mode:", run.caller.text())
            self.assertNotIn("shell", run.caller.text().lower())
            run.local.send("\x1b[1;4A")  # the operator's own opens the chat
            run.wait_for("Chat mode:")

    def test_the_operators_help_lists_the_operators_topics(self):
        with CallerRun("serial") as run:
            for who, listed in ((run.caller, False), (run.local, True)):
                who.send("\x0b?")
                run.wait_for("Using help")
                self.assertEqual("Caller lines" in run.caller.text(), listed)
                who.send("\x1b")
                run.wait_for("Max lines:")
                run.settle()

    def test_the_local_keyboard_ending_does_not_end_the_callers_run(self):
        with CallerRun("serial", shell='exec "$@" < /dev/null') as run:
            run.settle(0.3)
            run.send("still here\r")
            run.wait_for("still here")
            run.send(SAVE_NOW)
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.read("MSG.TXT"), b"still here\r\n")


class Telnet(unittest.TestCase):
    def test_agreeing_client_negotiates_once_and_text_stays_clean(self):
        for line in ("fd", "stdio"):
            with self.subTest(line=line), CallerRun(line, telnet=True) as run:
                self.assertTrue(run.caller.raw.startswith(GREETING), run.caller.raw[:40])
                heard = len(run.caller.commands)
                run.caller.agree(rows=25)
                # A subnegotiation with an Escape inside is never a key;
                # IAC IAC is the byte 255 and comes back doubled.
                run.send(bytes([IAC, SB, 24, 0]) + b"\x1b[A" + bytes([IAC, SE]))
                run.send(b"one\r\x00two " + bytes([IAC, IAC]) + b"\r\n")
                run.wait_for("two")
                run.settle()
                self.assertEqual(len(run.caller.commands), heard)  # nothing more to say
                self.assertIn(b"\xff\xff", run.caller.raw[len(GREETING):])
                run.send(SAVE_NOW)
                self.assertEqual(run.wait_exit(), 0)
                self.assertEqual(run.read("MSG.TXT"), b"one\r\ntwo \xff\r\n")

    def test_refusing_client_draws_no_loop(self):
        with CallerRun("fd", telnet=True) as run:
            noisy = b""
            for _ in range(3):
                for option in (ECHO, SGA, BINARY, NAWS, 24, 39):
                    noisy += bytes([IAC, WONT, option, IAC, DONT, option])
                noisy += bytes([IAC, WILL, 36, IAC, DO, 39])  # offers we do not want
            run.send(noisy + b"ok\r")
            run.wait_for("ok")
            run.settle()
            answers = run.caller.commands[7:]  # after the greeting's seven requests
            self.assertEqual(sorted(answers), sorted([(DONT, 36), (WONT, 39)]), answers)

    def test_window_size_gives_the_rows_when_none_are_asked(self):
        with CallerRun("fd", telnet=True, args=["MSG.TXT", "79", "0", "200"], caller_rows=50,
                       ready=None) as run:
            while len(run.caller.commands) < 7:
                run.pump(0.05)
            run.caller.agree(rows=51)
            run.wait_for("Max lines:")
            run.settle()
            self.assertTrue(run.caller.row(50).startswith("Max lines:"), run.caller.text())


class LineGone(unittest.TestCase):
    def test_carrier_loss_at_every_stage_saves_nothing(self):
        stages = [
            ("start-up", None, None),
            ("editing", "typed", "typed"),
            ("search prompt", SEARCH, "Search for >"),
            ("exit menu", MENU, "[ASRDC"),
            ("spell-check page", MENU + "C", "Word : xyzzyq"),
        ]
        for line in ("serial", "fd"):
            for stage, keys, shown in stages:
                with self.subTest(line=line, stage=stage):
                    with CallerRun(line, files={"MSG.TXT": MISSPELT}, shell=STTY,
                                   settings={"RESULT": 1}, ready=None if keys is None else
                                   "Max lines:") as run:
                        if keys:
                            run.send(keys)
                            run.wait_for(shown)
                        run.hang_up()
                        self.assertEqual(run.wait_exit(), 1)
                        self.assertEqual(run.read("MSG.TXT"), MISSPELT)
                        self.assertFalse(run.exists("RESULT.ED"))
                        self.assertEqual(run.read("before"), run.read("after"))

    def test_a_caller_that_stops_reading_ends_by_the_inactivity_limit(self):
        for line in ("fd", "stdio"):
            with self.subTest(line=line), CallerRun(line, settings={"ABORTTIME": 2, "WARNTIME": 0},
                                                    files={"MSG.TXT": MESSAGE}) as run:
                start = time.time()
                # Redraws the caller never reads, until the line is full.
                os.set_blocking(run.caller.fd, False)
                while run.alive() and time.time() - start < 20:
                    try:
                        os.write(run.caller.fd, b"\x11L" * 64)
                    except BlockingIOError:
                        pass
                    except OSError:  # the editor has ended and closed the line
                        break
                    if run.local:
                        run.local.pump(0.01)
                    else:
                        time.sleep(0.01)
                self.assertEqual(run.wait_exit(), 1)
                self.assertLess(time.time() - start, 15)
                self.assertEqual(run.read("MSG.TXT"), MESSAGE)
                if run.local:  # the operator's screen did not wait for the caller, and says why
                    self.assertIn("The caller stopped taking the screen for too long", run.local.text())


class NoDevice(unittest.TestCase):
    def test_a_device_that_cannot_be_opened_ends_the_run_untouched(self):
        cases = [
            ({"COMPORT": 1}, {"DARIVIDI_PORT": "/nonexistent/ttyS9"},
             b"Cannot open the caller's line /nonexistent/ttyS9: No such file or directory"),
            ({"COMPORT": 1}, {"DARIVIDI_PORT": "/dev/null"},
             b"Cannot open the caller's line /dev/null: not a serial device"),
            ({"COMPORT": 1, "FOSSIL": "Y"}, {}, b"Fossil Driver failed initialization."),
            ({"COMPORT": 1, "FOSSIL": "Y"}, {"DARIVIDI_FD": "1"}, b"Fossil Driver failed initialization."),
            ({"COMPORT": 1, "FOSSIL": "Y"}, {"DARIVIDI_FD": "77"}, b"Fossil Driver failed initialization."),
            ({"COMPORT": 1, "FOSSIL": "Y"}, {"DARIVIDI_FD": "3x"}, b"Fossil Driver failed initialization."),
        ]
        from editing_session import settings_text
        for values, env, said in cases:
            with self.subTest(env=env):
                s = Session(start=False)
                try:
                    s.configure(settings_text(**values))
                    s.write("MSG.TXT", MESSAGE)
                    env = dict(env)
                    if "DARIVIDI_PORT" not in env and values.get("FOSSIL") != "Y":
                        env["DARIVIDI_PORT"] = ""
                    code, out = run_plain(["MSG.TXT", "79", "25", "200"], cwd=s.work, home=s.home,
                                          env=env)
                    self.assertEqual(code, 1)
                    self.assertEqual(out.strip().splitlines()[-1], said, out)
                    self.assertEqual(s.read("MSG.TXT"), MESSAGE)
                finally:
                    s.close()


if __name__ == "__main__":
    unittest.main()
