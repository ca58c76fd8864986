"""Bytes the caller typed after the key that ends the run are left on the
line for the host: the editor reads only what its key reader needs."""
import os
import select
import unittest

from caller_line import CallerRun

SAVE_NOW = "\x0bX"


def left_on_the_line(fd, timeout=2.0):
    got = b""
    while select.select([fd], [], [], timeout)[0]:
        chunk = os.read(fd, 4096)
        if not chunk:
            break
        got += chunk
        timeout = 0.2
    return got


class TypeAhead(unittest.TestCase):
    def test_what_follows_the_exit_key_reaches_the_host(self):
        for how, exits in (("^K X", SAVE_NOW), ("the exit menu", "\x1aS"), ("a slash line", "\r/S\r")):
            with self.subTest(how), CallerRun("fd", keep_host_end=True, settings={"WARNTIME": 0}) as run:
                run.send("Hello there" + exits + "dir /w\r\x1b[Aquit\r")
                self.assertEqual(run.wait_exit(), 0)
                self.assertTrue(run.read("MSG.TXT").startswith(b"Hello there"), run.read("MSG.TXT"))
                self.assertEqual(left_on_the_line(run.host_end), b"dir /w\r\x1b[Aquit\r")

    def test_telnet_type_ahead_too(self):
        with CallerRun("fd", telnet=True, keep_host_end=True) as run:
            run.caller.agree()
            run.settle()
            run.send("Hi" + SAVE_NOW + "next command\r")
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(left_on_the_line(run.host_end), b"next command\r")


if __name__ == "__main__":
    unittest.main()
