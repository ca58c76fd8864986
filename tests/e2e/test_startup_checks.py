"""What the run needs later is checked when it starts: an escape wait out of
range is clamped with a message, a string file short of a string ends the
start naming it, before the message is touched."""
import os
import unittest

from harness import Session
from host_kit import settings


class StartupChecks(unittest.TestCase):
    def test_escape_wait_is_clamped_to_two_seconds(self):
        # 30 s would leave a lone Esc (and every key after it) dead that long.
        with Session(args=["MSG.TXT", "79", "25", "200"],
                     setup=lambda s: s.configure(settings(ESCTICKS=30000))) as s:
            # On the drawn screen, not printed before it and drawn over.
            s.wait_for("Max lines:")
            s.wait_for("The escape wait is out of range; 2000 ms is used.", timeout=2)
            s.key("esc")
            s.wait_for("[ASRDC", timeout=6)

    def test_short_string_file_ends_the_start_naming_the_string(self):
        def cut(s):
            path = s.path("DARIVIDI.STR", where="home")
            with open(path, "rb") as f:
                lines = f.read().split(b"\r\n")
            with open(path, "wb") as f:
                f.write(b"\r\n".join(lines[:112]) + b"\r\n")
            s.write("MSG.TXT", b"Hello\r\n")
        with Session(args=["MSG.TXT", "79", "25", "200"], setup=cut) as s:
            self.assertEqual(s.wait_exit(), 1)
            self.assertIn("String 112 is missing from " + s.path("DARIVIDI.STR", where="home"), s.text())
            self.assertEqual(s.read("MSG.TXT"), b"Hello\r\n")


if __name__ == "__main__":
    unittest.main()
