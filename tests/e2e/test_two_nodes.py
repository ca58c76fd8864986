"""Two nodes on one home directory at once, each in a directory of its own:
the files of one run (the saved screen of a shell, the ignore list of the
spell check) must not meet the other node's.
"""
import os
import unittest

import test_spell_pass as spell
from harness import Session
from host_kit import STANDARD_ARGS, dos_text, settings, use_shell_script, wait_until

SHELL_KEY = "\x1b[1;7A"
# The shell holds until the test lets it go.
HELD_SHELL = 'touch "$W/in-shell"; while [ ! -e "$W/go" ]; do sleep 0.05; done; rm "$W/in-shell" "$W/go"'


def node(text, home_of=None):
    """A run on `text`; with `home_of`, on that run's home instead of a copy."""
    def setup(s):
        if home_of:
            s.home = home_of.home
        else:
            s.configure(settings(LOCAL="Y"))
        s.write("MSG.TXT", dos_text(text))
        use_shell_script(s, HELD_SHELL)
    s = Session(args=STANDARD_ARGS, setup=setup)
    s.wait_for("Max lines")
    s.settle(0.15)
    return s


def wait_file(s, name, present=True):
    wait_until(lambda: s.exists(name) == present)


def ignore_the_word(s, word):
    spell.start_pass(s)
    spell.wait_word(s, word)
    s.send("I")
    s.wait_for("until you leave the editor")
    s.send("Y")
    s.wait_for("Max lines")
    s.settle(0.2)


class TwoNodes(unittest.TestCase):
    def test_shells_and_ignore_lists_stay_apart(self):
        a = node("Alpha Quuxle")
        b = node("Beta Quuxle and more", home_of=a)
        try:
            screens = {}
            for s in (a, b):
                screens[id(s)] = s.text()
            # A's shell saves its screen; B's, opened meanwhile, saves its own.
            a.send(SHELL_KEY)
            wait_file(a, "in-shell")
            b.send(SHELL_KEY)
            wait_file(b, "in-shell")
            self.assertTrue(a.exists("SCREEN.001") and b.exists("SCREEN.001"))
            for s in (a, b):  # A comes back first, then B
                s.write("go", "")
                wait_file(s, "in-shell", present=False)
                s.settle(0.3)
                self.assertEqual(s.text(), screens[id(s)])
                self.assertFalse(s.exists("SCREEN.001"))

            for s in (a, b):
                ignore_the_word(s, "Quuxle")
            self.assertTrue(a.exists("IGNORE.DIC") and b.exists("IGNORE.DIC"))
            self.assertEqual(spell.save(b), 0)  # B ends first
            self.assertFalse(b.exists("IGNORE.DIC"))

            # A's list is still there: its next pass has nothing to ask.
            spell.exit_menu(a)
            a.send("C")
            a.wait_for("Max lines")
            a.settle(0.5)
            self.assertNotIn("Word : Quuxle", a.text())
            self.assertEqual(spell.save(a), 0)
            self.assertFalse(a.exists("IGNORE.DIC"))
            self.assertFalse(os.path.exists(os.path.join(a.home, "DICT", "IGNORE.DIC")))
        finally:
            b.close()
            a.close()


if __name__ == "__main__":
    unittest.main()
