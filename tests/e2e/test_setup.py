"""The caller's setup menu (D in the exit menu): each item, its effect on the
running editor, and the preferences the next run of the same caller starts
with. The caller is named by the /H and /N switches (SETUP 3), so the record
is found through the index files of the home directory."""
import os
import time
import unittest

from harness import HOME, Session, run_plain

ARGS = ["MSG.TXT", "79", "25", "200", "/H:Ann Able #7", "/N:Ann Able"]


def settings(**values):
    with open(os.path.join(HOME, "CONFIG", "DEFAULT.DEF"), "rb") as f:
        text = f.read().decode("latin-1")
    for key, value in values.items():
        start = text.index("\n%s: [" % key) + 1
        end = text.index("]", start)
        text = text[:start] + "%s: [%s" % (key, value) + text[end:]
    return text


def restart(s):
    """The next run of the same caller, in the same home."""
    s.child.close()
    s.screen.reset()
    s.raw = b""
    s.start()


class SetupMenuTest(unittest.TestCase):
    def session(self, setup=None):
        def prepare(s):
            s.configure(settings(SETUP="3"))
            if setup:
                setup(s)
        s = Session(args=ARGS, setup=prepare)
        self.addCleanup(s.close)
        s.wait_for("Max lines")
        return s

    def open_menu(self, s):
        s.key("esc")
        s.wait_for("[ASRDCT]")
        s.send("D")
        s.wait_for("Choice > ")

    def choose(self, s, keys, shows):
        """Sends keys at the menu and waits for the menu to show again with `shows`."""
        s.send(keys)
        s.wait_for(shows)
        s.wait_for("Choice > ")
        s.settle(0.1)

    def item(self, s, letter):
        """The value the menu shows for an item."""
        for row in s.screen.display:
            if row.startswith("<%s> " % letter):
                return row.split(": ", 1)[1].rstrip()
        raise AssertionError("no item %s:\n%s" % (letter, s.text()))

    def menu_values(self, s):
        return {k: self.item(s, k) for k in "ABCDEFG"}

    def test_esc_and_enter_leave_a_sub_menu_unchanged(self):
        s = self.session()
        self.open_menu(s)
        before = self.menu_values(s)
        for item, ready in (("A", "Choice > [ABCDEQ]"), ("E", "Q] "), ("F", "Choice [123Q]")):
            for key in ("\x1b", "\r"):
                with self.subTest(item=item, key=repr(key)):
                    s.send(item)
                    s.wait_for(ready)
                    s.settle(0.1)
                    s.send(key)
                    deadline = time.time() + 3  # a lone Esc waits out the escape time first
                    while ready in s.text() and time.time() < deadline:
                        s.settle(0.1)
                    self.assertNotIn(ready, s.text())  # the menu is drawn afresh
                    self.assertEqual(self.menu_values(s), before)

    def test_every_item_takes_effect_and_returns_next_run(self):
        s = self.session()
        self.open_menu(s)
        self.assertEqual(self.menu_values(s), {
            "A": "Full header", "B": "0 (25)", "C": "Insert", "D": "3",
            "E": "DEFAULT", "F": "Never", "G": "No"})
        s.send("A")
        s.wait_for("Choice > [ABCDEQ]")
        self.assertIn("<C> Title and ruler", s.text())
        self.choose(s, "C", "Title and ruler")
        # Rows: nothing typed keeps what was stored (0, the start-up's
        # height), too few become the least the layouts can be drawn on, and
        # 0 gives the start-up's height back.
        s.send("B")
        s.wait_for("Your screen is now 25 rows high.")
        self.choose(s, "\r", "<B> Screen rows")
        self.assertEqual(self.item(s, "B"), "0 (25)")
        for typed, shown in (("3\r", "10"), ("\r", "10"), ("0\r", "0 (25)"), ("20\r", "20")):
            s.send("B")
            s.wait_for("How many rows")
            self.choose(s, typed, "<B>")
            self.assertEqual(self.item(s, "B"), shown)
        for _ in range(2):
            self.choose(s, "C", "<C>")
        self.assertEqual(self.item(s, "C"), "Insert")
        self.choose(s, "C", "Overwrite")
        # Escape wait: out of range and empty change nothing, 0 is the system's.
        for typed, shown in (("300\r", "3"), ("\r", "3"), ("2\r", "2"), ("0\r", "3"), ("2\r", "2")):
            s.send("D")
            s.wait_for("The system's value is 3.")
            self.choose(s, typed, "<D>")
            self.assertEqual(self.item(s, "D"), shown, typed)
        s.send("F")
        s.wait_for("Your current choice is 1")
        self.choose(s, "3", "Always")
        self.choose(s, "G", "Yes")
        s.send("Q")
        # Back in the editor: the title-and-ruler layout on a 20-row screen,
        # overwriting.
        s.wait_for("Max lines")
        s.settle(0.1)
        self.assertTrue(s.row(1).startswith("Title :"), s.row(1))
        self.assertTrue(s.row(2).startswith("[...|"), s.row(2))
        self.assertTrue(s.row(20).startswith("Max lines: 200  Overwrite"), s.row(20))
        s.send("Hi")
        s.key("esc")
        s.wait_for("[ASRDCT]")
        s.send("S")
        s.wait_for("Want a reply?")
        s.send("D")
        s.wait_for("Add your tag line")
        s.send("\r")
        self.assertEqual(s.wait_exit(), 0)

        restart(s)
        s.wait_for("Max lines")
        s.settle(0.1)
        self.assertTrue(s.row(20).startswith("Max lines: 200  Overwrite"), s.row(20))
        self.assertTrue(s.row(2).startswith("[...|"), s.row(2))
        self.open_menu(s)
        self.assertEqual(self.menu_values(s), {
            "A": "Title and ruler", "B": "20", "C": "Overwrite", "D": "2",
            "E": "DEFAULT", "F": "Always", "G": "Yes"})

    def test_rows_round_trip_from_following_the_terminal_and_back(self):
        # ROWS 0 in a 43-row window: the screen follows the terminal.
        def prepare(s):
            s.configure(settings(SETUP="3"))
        s = Session(args=["MSG.TXT", "79", "0", "200"] + ARGS[4:], rows=43, setup=prepare)
        self.addCleanup(s.close)
        for typed, stored, last_row in (("25\r", "25", 25), ("0\r", "0 (43)", 43)):
            s.wait_for("Max lines")
            self.open_menu(s)
            s.send("B")
            s.wait_for("How many rows")
            self.choose(s, typed, "<B>")
            self.assertEqual(self.item(s, "B"), stored)
            s.send("Q")
            s.wait_for("Max lines")
            s.settle(0.1)
            self.assertTrue(s.row(last_row).startswith("Max lines"), s.text())
            s.send("\x0bQ")  # leave without saving: the record is written all the same
            self.assertEqual(s.wait_exit(), 1)
            restart(s)
            s.wait_for("Max lines")
            s.settle(0.1)
            self.assertTrue(s.row(last_row).startswith("Max lines"), (typed, s.text()))
            self.open_menu(s)
            self.assertEqual(self.item(s, "B"), stored)
            s.send("Q")

    def test_key_files_offered_and_loaded_at_once(self):
        with open(os.path.join(HOME, "CONFIG", "PLAIN.KEY"), "rb") as f:
            plain = f.read().decode("latin-1")

        def setup(s):
            for i in range(1, 10):
                s.configure(plain.replace("DESCRIPTION: [", "DESCRIPTION: [Copy %d of " % i),
                            "K%d.KEY" % i)
            s.configure(plain.replace("MINSL: [0]", "MINSL: [100]"), "SYSOP.KEY")
            code, _ = run_plain(["-F"], cwd=s.work, home=s.home, stdin=b"")
            assert code == 0

        s = self.session(setup)
        self.open_menu(s)
        s.send("E")
        s.wait_for("Choice > [123456789ABQ]")
        text = s.text()
        self.assertIn("1. DEFAULT  - ANSI", text)
        self.assertIn("A. K9       - Copy 9 of", text)
        self.assertIn("B. PLAIN    - Control keys only", text)
        self.assertNotIn("SYSOP", text)
        self.choose(s, "b", "<E>")
        self.assertEqual(self.item(s, "E"), "PLAIN")
        s.send("Q")
        s.wait_for("Max lines")
        # PLAIN binds no cursor keys: the up arrow does nothing (with
        # DEFAULT it would move up to line 1), and Escape opens the exit menu.
        s.send("a\rb")
        s.settle(0.1)
        s.key("up")
        s.send("c")
        s.wait_for("bc")
        self.assertEqual(s.row(5).rstrip(), "a")
        s.send("\x1b")
        s.wait_for("[ASRDC")
        s.send("AY")
        self.assertEqual(s.wait_exit(), 1)

        restart(s)
        s.wait_for("Max lines")
        self.open_menu(s)
        self.assertEqual(self.item(s, "E"), "PLAIN")

    def test_no_key_file_offered_leaves_only_quit(self):
        with open(os.path.join(HOME, "CONFIG", "DEFAULT.KEY"), "rb") as f:
            default = f.read().decode("latin-1")
        def setup(s):
            s.configure(default.replace("MINSL: [0]", "MINSL: [50]"), "DEFAULT.KEY")
            for name in ("PLAIN.KEY", "PLAIN.KBD"):
                os.remove(s.path("CONFIG/" + name, where="home"))
        s = self.session(setup)
        self.open_menu(s)
        s.send("E")
        s.wait_for("Choice > [Q]")
        self.assertNotIn("1. ", s.text())
        self.choose(s, "1Q", "<E>")  # a digit is not taken
        self.assertEqual(self.item(s, "E"), "DEFAULT")


if __name__ == "__main__":
    unittest.main()
