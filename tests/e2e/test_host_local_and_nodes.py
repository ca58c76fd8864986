"""The sample host scripts of extras/ for a local logon and for nodes sharing
one home, run as a host would run them, each with the drop file its setup
uses."""
import os
import stat
import unittest

from host_kit import (LINES_BY_TENS, ScriptSession, dos_text, record_names, settings)

SAMPLE = b"First line of the message.\r\n"


def chain_txt(number, alias, name, level, local):
    lines = [str(number), alias, name] + [""] * 7 + [str(level), "", "", "", "1" if local else "0"]
    return dos_text(*lines)


def editor_inf(number, alias, name, level):
    return dos_text("A title", "All", str(number), alias, name, str(level))


class LocalLogon(unittest.TestCase):
    def test_the_person_at_the_console_is_the_operator(self):
        # CHAIN.TXT says level 20 (20 lines by LINES), but the local logon
        # with LOCAL on makes it the operator's 255: entry 11, 4000 lines.
        for finish, code, said in [("\x0bX", 0, "saved: MSG.TXT"), ("/ABT\r", 1, "not saved")]:
            with self.subTest(code=code):
                def setup(s):
                    s.configure(settings(SETUP=1, LOCAL="Y", LINES=LINES_BY_TENS), name="LOCAL.DEF")
                    s.write("CHAIN.TXT", chain_txt(7, "Caller", "A Caller", 20, local=True))
                    s.write("MSG.TXT", SAMPLE)
                with ScriptSession("host-local.sh", ["MSG.TXT"], setup=setup) as s:
                    s.wait_for("Max lines: 4000")
                    # The operator's text follows the line in a write of its own.
                    s.wait_for("Settings: LOCAL")
                    self.assertIn("Settings: LOCAL", s.row(25))
                    s.settle(0.15)
                    s.send("\x11CTyped locally.\r")
                    s.settle(0.15)
                    s.send(finish)
                    self.assertEqual(s.wait_exit(), code)
                    self.assertIn(said.encode(), s.raw)
                    want = SAMPLE + b"Typed locally.\r\n" if code == 0 else SAMPLE
                    self.assertEqual(s.read("MSG.TXT"), want)


class NodesSharingOneHome(unittest.TestCase):
    def test_two_nodes_at_once_share_the_records_each_in_its_own_directory(self):
        def setup(s):
            s.configure(settings(SETUP=2))
            s.configure(settings(SETUP=2, LINES=",".join(["77"] * 11)), name="NODE2.DEF")
            for n in (1, 2):
                s.write("nodes/node%d/EDITOR.INF" % n, editor_inf(n, "Alias %d" % n, "Name %d" % n, 30))
            os.chmod(s.home, 0o2775)  # a home the nodes' group shares
        old = os.umask(0o022)
        self.addCleanup(os.umask, old)
        first = ScriptSession("host-nodes.sh", ["1", "MSG.TXT"], setup=setup, start=False)
        try:
            env = {"BBS_NODES": first.path("nodes"), "DARIVIDI": first.path("darividi", where="home")}
            first.env.update(env)
            first.start()
            with ScriptSession("host-nodes.sh", ["2", "MSG.TXT"], env=env) as second:
                first.wait_for("Max lines: 200 ")     # node 1: DEFAULT, the script's 200 lines
                second.wait_for("Max lines: 77 ")     # node 2: its own NODE2.DEF
                for n, s in ((1, first), (2, second)):
                    s.settle(0.15)
                    s.send("Typed on node %d.\x0bX" % n)
                for s in (first, second):
                    self.assertEqual(s.wait_exit(), 0)
            for n in (1, 2):
                self.assertEqual(first.read("nodes/node%d/MSG.TXT" % n), b"Typed on node %d.\r\n" % n)
                self.assertFalse(first.exists("nodes/node%d/EDITOR.INF" % n))
            users = first.path("USER.TAG", where="home")
            with open(users, "rb") as f:
                self.assertEqual(sorted(record_names(f.read()))[-2:], ["Name 1", "Name 2"])
            # Made under a umask that keeps the group out: in the shared home
            # the next node, another account of the group, may rewrite it.
            self.assertTrue(os.stat(users).st_mode & stat.S_IWGRP)
        finally:
            first.close()


if __name__ == "__main__":
    unittest.main()
