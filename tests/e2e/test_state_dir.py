"""A home with a state directory of its own (STATE/, the package's link to
/var/lib/darividi): everything the nodes write goes there, so the home, its
programs and shipped data, need not be writable by them."""
import glob
import os
import unittest

from harness import Session, run_plain
from host_kit import settings

WRITTEN = ["USER.TAG", "INDEX1.TAG", "INDEX2.TAG", "USER.LCK", "DARIVIDI.IDX",
           "CONFIG/DEFAULT.SET", "CONFIG/DEFAULT.KBD"]


def with_state_dir(s):
    state = s.path("STATE", "home")
    os.makedirs(os.path.join(state, "CONFIG"))
    os.makedirs(os.path.join(state, "DICT"))
    for compiled in glob.glob(s.path("CONFIG/*.SET", "home")) + glob.glob(s.path("CONFIG/*.KBD", "home")):
        os.remove(compiled)
    os.remove(s.path("DARIVIDI.IDX", "home"))
    s.configure(settings(SETUP=3))


class StateDir(unittest.TestCase):
    def test_what_the_nodes_write_lies_in_the_state_directory(self):
        with Session(args=["MSG.TXT", "79", "25", "200", "/H:Fox #5"], setup=with_state_dir) as s:
            s.wait_for("Max lines:")
            s.send("hello\x0bX")
            self.assertEqual(s.wait_exit(), 0)
            for name in WRITTEN:
                self.assertTrue(s.exists("STATE/" + name, "home"), name)
                self.assertFalse(s.exists(name, "home"), name)
            self.assertEqual(s.read("MSG.TXT"), b"hello\r\n")
            # The compile-all run compiles into it too: the setup menu offers PLAIN then.
            code, _ = run_plain(["-F"], cwd=s.work, home=s.home, stdin=b"n")
            self.assertEqual(code, 0)
            self.assertTrue(s.exists("STATE/CONFIG/PLAIN.KBD", "home"))
            self.assertEqual(glob.glob(s.path("CONFIG/*.KBD", "home")), [])

    @unittest.skipUnless(os.geteuid() == 0, "a node account that cannot write the home needs root")
    def test_a_node_that_may_write_only_the_state_directory_edits_and_saves(self):
        def setup(s):
            with_state_dir(s)
            for dirpath, dirs, files in os.walk(s.home):
                for name in dirs + files:
                    os.lchown(os.path.join(dirpath, name), 0, 0)
            for dirpath, _, _ in os.walk(os.path.join(s.home, "STATE")):
                os.chown(dirpath, 65534, 65534)
            os.chown(s.work, 65534, 65534)
            os.chmod(s.tmp, 0o755)
        s = Session(args=["MSG.TXT", "79", "25", "200", "/H:Fox #5"], setup=setup, start=False)
        try:
            s.child = __import__("pexpect").spawn(
                "setpriv", ["--reuid=65534", "--regid=65534", "--clear-groups",
                            os.path.join(s.home, "darividi")] + s.args,
                cwd=s.work, env=s.env, dimensions=(25, 80), timeout=10)
            s.wait_for("Max lines:")
            s.send("hello\x0bX")
            self.assertEqual(s.wait_exit(), 0)
            self.assertTrue(s.exists("STATE/USER.TAG", "home"))
        finally:
            s.close()


if __name__ == "__main__":
    unittest.main()
