"""A home whose disk is full: the message (in the node's directory) is saved
and the run ends with 0, and the operator is told that the caller's record,
which could not be written, is not updated. Needs root for a small tmpfs."""
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from harness import HOME, Session
from host_kit import settings


@unittest.skipUnless(os.geteuid() == 0, "mounting a small file system needs root")
class FullDisk(unittest.TestCase):
    def test_a_record_that_cannot_be_written_is_reported(self):
        mount = tempfile.mkdtemp(prefix="dv-full-")
        size = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(HOME) for f in fs)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%d" % (size + (8 << 20)), "tmpfs", mount],
                       check=True)
        try:
            home = os.path.join(mount, "home")
            shutil.copytree(HOME, home, symlinks=True)
            with open(os.path.join(home, "CONFIG", "DEFAULT.DEF"), "w", encoding="latin-1") as f:
                f.write(settings(SETUP=3))
            s = Session(args=["MSG.TXT", "79", "25", "200", "/H:Fox #5", "/N:Jo"], start=False)
            s.home = home
            try:
                s.start()
                s.wait_for("Max lines:")
                # The disk fills while the caller writes; then the caller
                # changes a preference, so the record must be written.
                subprocess.run(["dd", "if=/dev/zero", "of=" + os.path.join(mount, "fill"), "bs=1M"],
                               stderr=subprocess.DEVNULL)
                s.key("esc")
                s.wait_for("[ASRDC")
                s.send("d")
                s.wait_for("Personal setup")
                s.send("c")
                time.sleep(0.3)
                s.send("q")
                s.wait_for("Max lines:")
                s.send("hello\x0bX")
                self.assertEqual(s.wait_exit(), 0)
                self.assertEqual(s.read("MSG.TXT"), b"hello\r\n")
                self.assertIn("Could not write %s/USER.TAG: No space left on device; the caller's "
                              "record is not updated." % home, s.raw.decode("latin-1"))
            finally:
                s.close()
        finally:
            subprocess.run(["umount", mount])
            os.rmdir(mount)


if __name__ == "__main__":
    unittest.main()
