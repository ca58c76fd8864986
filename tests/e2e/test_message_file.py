"""The message file through the real program: its encodings by host kind, the
save commands on the last line and what they tell the host, an empty message,
a save that cannot be written, and the names that stop the run.
"""
import os
import pwd
import resource
import signal
import struct
import unittest

import pexpect

from harness import Session
from host_kit import (STANDARD_ARGS, leave_unsaved, open_editor, save_at_once, settings,
                      type_last_line)

C = b"\x03"  # colour code
CENTRE = b"\x02"


class Encodings(unittest.TestCase):
    def test_loaded_lines_are_saved_in_the_hosts_form(self):
        # (BBS kind, file as the host left it, file as the editor saves it)
        kind13 = (CENTRE + b"Centred title\r\n" + b"Plain " + C + b"4red" + C + b"0 text\r\n"
                  + b"soft one\x01\r\n" + b"soft two\r\n")
        cases = [
            (0, CENTRE + b"Centred\r\n" + C + b"2green" + C + b"0\r\nplain\r\n", None),
            # A soft end means nothing to kind 0: it is saved as a hard one.
            (0, b"soft one\x01\r\nsoft two\r\n", b"soft one\r\nsoft two\r\n"),
            (1, kind13, None),
            (3, kind13, None),
            # Kind 2: colours as bytes 0-9, byte 141 in place of a soft CR LF.
            # Each line with a colour gets the reset "^C0" appended whatever
            # its last colour, as kind-2 hosts have always received it.
            (2, b"Plain " + C + b"\x04red" + C + b"\x00 text\r\n" + b"soft one\x8dsoft two\r\n",
             b"Plain " + C + b"\x04red" + C + b"\x00 text" + C + b"0\r\n"
             + b"soft one\x8dsoft two\r\n"),
            # A line that ends in a colour other than 0 gets the reset.
            (1, b"ends " + C + b"5blue\r\n", b"ends " + C + b"5blue" + C + b"0\r\n"),
            # A file line longer than the width goes on in soft-ended lines,
            # all of it: a paragraph kept on one line is not cut at 255. A
            # word longer than a line is cut for the screen but saved whole.
            (1, b"a" * 300 + b"\r\n", None),
            (1, b"word " * 20 + b"end\r\n",
             b"word " * 15 + b"word\x01\r\n" + b"word " * 4 + b"end\r\n"),
        ]
        for bbs, before, after in cases:
            with self.subTest(bbs=bbs, before=before[:30]):
                name = "MSGTMP" if bbs == 2 else "MSG.TXT"
                with open_editor(config=settings(BBS=bbs), files={name: before}) as s:
                    self.assertEqual(save_at_once(s), 0)
                    self.assertEqual(s.read(name), after or before)

    def test_centred_and_coloured_lines_on_screen(self):
        data = CENTRE + b"Centred\r\n" + b"Plain " + C + b"4red" + C + b"0 text\r\n"
        with open_editor(files={"MSG.TXT": data}) as s:
            self.assertEqual(s.row(5).rstrip(), "/C:Centred")
            self.assertEqual(s.row(6).rstrip(), "Plain red text")
            def look(col):
                c = s.screen.buffer[5][col]
                return c.fg, c.bg, c.bold
            self.assertNotEqual(look(6), look(0))  # "red" in colour 4
            self.assertEqual(look(10), look(0))
            # Away from the cursor a centred line is shown centred; on the
            # cursor line its "/C:" is there to edit.
            s.key("down")
            s.settle(0.2)
            self.assertEqual(s.row(5).rstrip(), " " * 36 + "Centred")
            s.key("up")
            s.settle(0.2)
            self.assertEqual(s.row(5).rstrip(), "/C:Centred")
            s.close()


class SaveCommands(unittest.TestCase):
    def test_last_line_command_sets_the_save_flag_for_the_host(self):
        # (typed last line, saved flag); the command line itself is never saved.
        cases = [("/SY", 1), ("/sn ", -1), ("/ES", 0), ("/ESN", -1), ("/SAVE", 0), ("/S", 0)]
        for command, flag in cases:
            for result in (1, 2):
                with self.subTest(command=command, result=result):
                    files = {"MSG.TXT": b"Hello\r\n", "RESULT.ED": b"old\r\n"}
                    with open_editor(config=settings(RESULT=result), files=files) as s:
                        type_last_line(s, command)
                        if len(command.strip()) > 4:  # no command to the editor: save by key
                            s.send("\x0bX")
                        self.assertEqual(s.wait_exit(), 0)
                        self.assertEqual(s.read("MSG.TXT"), b"Hello\r\n")
                        self.check_result_files(s, result, flag)

    def check_result_files(self, s, result, flag):
        if result == 1:
            if flag == 0:  # nothing to tell and the title unchanged: no RESULT.ED
                self.assertFalse(s.exists("RESULT.ED"))
            else:
                self.assertEqual(s.read("RESULT.ED"), b"%d\r\nMSG.TXT\r\n" % flag)
        else:
            if flag == 0:
                self.assertFalse(s.exists("FEDIT.INF"))
            else:
                want = struct.pack("<B81sh", 7, b"MSG.TXT", flag)
                self.assertEqual(s.read("FEDIT.INF"), want)

    def test_abort_leaves_the_result_file_alone(self):
        files = {"MSG.TXT": b"Hello\r\n", "RESULT.ED": b"1\r\nold\r\n"}
        with open_editor(config=settings(RESULT=1), files=files) as s:
            type_last_line(s, "more")
            self.assertEqual(leave_unsaved(s), 1)
            self.assertEqual(s.read("RESULT.ED"), b"1\r\nold\r\n")
            self.assertEqual(s.read("MSG.TXT"), b"Hello\r\n")


class EmptyMessage(unittest.TestCase):
    def test_aborted_for_a_new_file_erased_for_an_existing_one(self):
        # (message file, its contents or None, what is shown, exit code);
        # no file is left in either case. "Aborted" saved nothing, so the host
        # is told so; erasing is the save of an emptied existing message.
        cases = [("MSG.TXT", None, "Aborted", 1),
                 ("MSG.TXT", b"/S\r\n", "File erased", 0),
                 # A BBS tag file counts as existing even before it exists.
                 ("bbs1.tag", None, "File erased", 0)]
        for name, data, shown, code in cases:
            with self.subTest(name=name, existing=data is not None):
                files = {name: data} if data is not None else {}
                with open_editor(args=[name, "79", "25", "200"], files=files) as s:
                    if data is None:
                        s.send("/S\r")
                    else:
                        s.send("\x0bX")
                    self.assertEqual(s.wait_exit(), code)
                    self.assertIn(shown, s.text())
                    self.assertEqual(os.listdir(s.work), [])

    def test_kind2_msgtmp_counts_as_existing_whatever_parameter_1_says(self):
        # Regression: the existence was asked of parameter 1, so an emptied
        # MSGTMP kept its old text ("Aborted") and the host got it back.
        for args in ([], ["OTHER.TXT", "79", "25", "200"]):
            with self.subTest(args=args):
                with open_editor(args=args, config=settings(BBS=2),
                                 files={"MSGTMP": b"/S\r\n"}) as s:
                    self.assertEqual(save_at_once(s), 0)
                    self.assertIn("File erased", s.text())
                    self.assertFalse(s.exists("MSGTMP"))

class LimitedSession(Session):
    """A run whose files may not grow past `limit` bytes: a full disk."""
    limit = 10000

    def start(self):
        def limit():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            # The hard limit stays open, so the test can free the "space" later.
            resource.setrlimit(resource.RLIMIT_FSIZE, (self.limit, resource.RLIM_INFINITY))
        self.child = pexpect.spawn(
            os.path.join(self.home, "darividi"), self.args, cwd=self.work, env=self.env,
            dimensions=(self.rows, self.cols), timeout=10, preexec_fn=limit)
        return self


class FailedSave(unittest.TestCase):
    OLD = b"".join(b"line %03d " % i + b"x" * 60 + b"\r\n" for i in range(300))

    def test_full_disk_at_every_save_key_returns_to_the_editor(self):
        # Save at once (Ctrl-K X), save (Ctrl-K D), and the exit menu's S.
        for keys in (["\x0bX"], ["\x0bD"], ["\x1b", "[ASRD", "s"]):
            with self.subTest(keys=keys):
                s = LimitedSession(args=["MSG.TXT", "79", "25", "1000"], start=False)
                try:
                    s.write("MSG.TXT", self.OLD)
                    s.start()
                    s.wait_for("Max lines:")
                    s.send("new ")
                    self.save(s, keys)
                    s.wait_for("Not saved")
                    self.assertTrue(s.child.isalive())
                    self.assertEqual(s.read("MSG.TXT"), self.OLD)
                    self.assertEqual(os.listdir(s.work), ["MSG.TXT"])  # no half-written file
                    # Space is freed: the same key now saves the text typed before.
                    resource.prlimit(s.child.pid, resource.RLIMIT_FSIZE,
                                     (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
                    self.save(s, keys)
                    self.assertEqual(s.wait_exit(), 0)
                    self.assertEqual(s.read("MSG.TXT"), b"new " + self.OLD)
                finally:
                    s.close()

    @staticmethod
    def save(s, keys):
        """Sends the keys; a text between them is waited for on the screen."""
        s.settle(0.1)
        for i, k in enumerate(keys):
            if i % 2:
                s.wait_for(k)
            else:
                s.send(k)

class UnprivilegedSession(Session):
    """A run as an ordinary user, so that permissions bind: as root the editor
    runs as "nobody", with the scratch tree opened to it."""

    def start(self):
        def drop():
            if os.geteuid() == 0:
                nobody = pwd.getpwnam("nobody")
                os.setgroups([])
                os.setgid(nobody.pw_gid)
                os.setuid(nobody.pw_uid)
        if os.geteuid() == 0:
            os.chmod(self.tmp, 0o755)
            for top, dirs, files in os.walk(self.home):
                for d in dirs:
                    os.chmod(os.path.join(top, d), 0o777)
                for f in files:
                    path = os.path.join(top, f)
                    if not os.path.islink(path):
                        os.chmod(path, os.stat(path).st_mode | 0o666)
            os.chmod(self.home, 0o777)
        self.child = pexpect.spawn(
            os.path.join(self.home, "darividi"), self.args, cwd=self.work, env=self.env,
            dimensions=(self.rows, self.cols), timeout=10, preexec_fn=drop)
        return self


class SaveTargets(unittest.TestCase):
    OLD = b"the message as the host left it\r\n"
    NEW = b"new " + OLD

    def test_a_linked_message_is_saved_to_the_file_the_link_names(self):
        s = Session(args=STANDARD_ARGS, start=False)
        try:
            store = os.path.join(s.tmp, "store")
            os.mkdir(store)
            with open(os.path.join(store, "REAL.TXT"), "wb") as f:
                f.write(self.OLD)
            os.symlink("../store/REAL.TXT", s.path("MSG.TXT"))
            s.start()
            s.wait_for("Max lines:")
            s.send("new ")
            self.assertEqual(save_at_once(s), 0)
            self.assertTrue(os.path.islink(s.path("MSG.TXT")))
            with open(os.path.join(store, "REAL.TXT"), "rb") as f:
                self.assertEqual(f.read(), self.NEW)
        finally:
            s.close()

    def test_a_directory_without_room_for_a_temporary_file(self):
        # The directory takes no new file but the message file is writable:
        # the file is rewritten where it is.
        s = UnprivilegedSession(args=STANDARD_ARGS, start=False)
        try:
            s.write("MSG.TXT", self.OLD)
            os.chmod(s.path("MSG.TXT"), 0o666)
            os.chmod(s.work, 0o555)
            s.start()
            s.wait_for("Max lines:")
            s.send("new ")
            self.assertEqual(save_at_once(s), 0)
            self.assertEqual(s.read("MSG.TXT"), self.NEW)
            self.assertEqual(os.listdir(s.work), ["MSG.TXT"])
        finally:
            os.chmod(s.work, 0o755)
            s.close()


class BadNames(unittest.TestCase):
    def test_names_that_cannot_be_read_end_the_run(self):
        cases = [
            ("NODIR/MSG.TXT", ["NODIR/MSG.TXT is not a valid filename, Check the command line!"]),
            # No message file can be a directory, a FIFO or a device, and none waits.
            ("SUB", ['Unable to read from "SUB": it is a directory, a FIFO or a device,',
                     "not a message file. Check the command line."]),
            ("PIPE", ['Unable to read from "PIPE": it is a directory, a FIFO or a device,',
                      "not a message file. Check the command line."]),
            ("/dev/zero", ['Unable to read from "/dev/zero": it is a directory, a FIFO or a device,',
                           "not a message file. Check the command line."]),
            # One that may not be read names itself where the host's old batch files had %1.
            ("LOCKED.TXT", ['Unable to read from "LOCKED.TXT".',
                            "Access was denied by DOS.  Check your command line to make",
                            "sure LOCKED.TXT is the first parameter."]),
        ]
        for name, lines in cases:
            if name == "LOCKED.TXT" and os.geteuid() == 0:
                continue  # root reads it anyway
            with self.subTest(name=name):
                s = Session(args=[name, "79", "25", "200"], start=False)
                try:
                    os.mkdir(os.path.join(s.work, "SUB"))
                    os.mkfifo(os.path.join(s.work, "PIPE"))
                    s.write("LOCKED.TXT", b"x\r\n")
                    os.chmod(s.path("LOCKED.TXT"), 0)
                    s.start()
                    self.assertEqual(s.wait_exit(), 1)
                    # The terminal's own modes are back, so it adds a CR of its own.
                    shown = s.raw.replace(b"\r\r\n", b"\r\n")
                    self.assertIn("\r\n".join(lines).encode(), shown)
                    self.assertEqual(sorted(os.listdir(s.work)), ["LOCKED.TXT", "PIPE", "SUB"])
                finally:
                    s.close()


if __name__ == "__main__":
    unittest.main()
