"""The help viewer in the running editor: the topic menu, the topics, and the
help files an operator may get wrong. Each test writes a small help file of
its own into the copied home."""
import os
import unittest

from harness import HOME, Session

ARGS = ["MSG.TXT", "79", "25", "200"]
F1 = "\x1bOP"


def string(n):
    with open(os.path.join(HOME, "DARIVIDI.STR"), "rb") as f:
        return f.read().decode("latin-1").split("\r\n")[n]


TITLE = string(122)


def help_file(index, entries, local_index=None):
    """A help file: the index names, then (header, text lines) entries."""
    lines = ["An operator's note above the index.", "START"] + index + ["END"]
    if local_index is not None:
        lines += ["LOCAL"] + local_index + ["END"]
    for header, text in entries:
        lines += [header, "SOT"] + text + ["EOT"]
    lines.append("EOF")
    return ("\r\n".join(lines) + "\r\n").encode("latin-1")


def open_help(hlp, local=False, more=()):
    def setup(s):
        if hlp is None:
            if s.exists("DARIVIDI.HLP", where="home"):
                os.remove(s.path("DARIVIDI.HLP", where="home"))
        else:
            s.write("DARIVIDI.HLP", hlp, where="home")
        if local:
            s.configure("LOCAL: [Y]\n")
    s = Session(args=ARGS, setup=setup)
    s.wait_for("Max lines")
    s.send(F1)
    return s


def cell_bg(s, column, row):
    return s.screen.buffer[row - 1][column - 1].bg


class Help(unittest.TestCase):
    def test_local_only_topics_need_the_local_setting(self):
        hlp = help_file(["Editing", "Operator"],
                        [("EDITING:", ["Edit text", ".P"]),
                         ("OPERATOR;", ["Only for the operator", ".P"]),
                         ("MACROS;", ["Macro keys", ".P"])],
                        local_index=["Macros"])
        with open_help(hlp) as s:
            s.wait_for(TITLE)
            self.assertIn("Operator", s.row(2))
            self.assertNotIn("Macros", s.text())
            s.key("right", "enter")  # listed, but its header is a local one
            s.settle(0.3)
            self.assertIn(b"Topic Not Found", s.raw)
            self.assertIn(TITLE, s.row(1))
            self.assertNotIn("Only for the operator", s.text())
        with open_help(hlp, local=True) as s:
            s.wait_for(TITLE)
            self.assertIn("Macros", s.row(2))
            s.key("right", "enter")
            s.wait_for("Only for the operator")
            self.assertEqual(s.row(1).rstrip(), "Topic : OPERATOR")
            s.send("x")
            s.wait_for(TITLE)
            s.key("right", "enter")
            s.wait_for("Macro keys")

    def test_topic_text_lines(self):
        hlp = help_file(["Editing  "],
                        [("Editing:", ["the wrong case is not the header"]),
                         ("EDITING:", ["Version %version% and %VERSION%",
                                       "Home is %HOME% and 100% sure",
                                       "Ends in byte one \x01",
                                       "\x02Centred",
                                       ".COLORTABLE",
                                       "Next page follows",
                                       ".P",
                                       "Page two",
                                       ".P"])])
        with open_help(hlp) as s:
            s.wait_for(TITLE)
            s.key("enter")
            s.wait_for("[PAUSE]")
            self.assertEqual(s.row(1).rstrip(), "Topic : EDITING")
            self.assertEqual(s.row(2).rstrip(), "Version 2.5A and %VERSION%")
            self.assertEqual(s.row(3).rstrip(), "Home is %HOME% and 100% sure")
            self.assertEqual(s.row(4), "Ends in byte one".ljust(80))
            self.assertEqual(s.row(5).index("Centred"), 37)  # 40 - 7 div 2 blanks
            self.assertTrue(s.row(6).startswith("0( 48) 1( 49) 2( 50)"), s.row(6))
            self.assertIn("7( 55)", s.row(6))
            self.assertEqual(cell_bg(s, 29, 6), "blue")  # '4' drawn in its own colour
            self.assertEqual(s.row(7).rstrip(), "Next page follows")
            self.assertEqual(s.row(8).rstrip(), "[PAUSE]")
            s.send("x")
            s.wait_for("Page two")
            self.assertEqual(s.row(1).rstrip(), "Page two")
            s.send("x")
            s.wait_for(TITLE)
            s.key("esc")
            s.wait_for("Max lines")
            self.assertTrue(s.child.isalive())

    def test_moves_wrap_around_six_topics(self):
        hlp = help_file(["T%d" % i for i in range(1, 7)],
                        [("T%d:" % i, ["Text of topic %d" % i, ".P"]) for i in range(1, 7)])
        with open_help(hlp) as s:
            s.wait_for(TITLE)
            s.settle(0.1)
            self.assertEqual(s.cursor(), (1, 2))
            self.assertEqual(cell_bg(s, 1, 2), "blue")
            s.key("up")            # 1 - 4 = -3, wraps to 3
            s.settle(0.2)
            self.assertEqual(s.cursor(), (41, 2))
            self.assertEqual(cell_bg(s, 41, 2), "blue")
            self.assertNotEqual(cell_bg(s, 1, 2), "blue")
            s.key("down")          # 3 + 4 = 7, wraps to 1
            s.settle(0.2)
            self.assertEqual(s.cursor(), (1, 2))
            s.key("left")          # 1 - 1 = 0, wraps to 6
            s.settle(0.2)
            self.assertEqual(s.cursor(), (21, 3))
            s.key("enter")
            s.wait_for("Text of topic 6")
            s.send("x")
            s.wait_for(TITLE)      # the menu remembers the topic
            s.settle(0.1)
            self.assertEqual(s.cursor(), (21, 3))
            s.send("q")
            s.wait_for("Max lines")
            self.assertNotIn("q", s.row(5))  # Q left the menu; it is not typed

    def test_space_stops_a_long_topic(self):
        hlp = help_file(["Long"], [("LONG:", ["Line %04d" % i for i in range(1, 3001)])])
        with open_help(hlp) as s:
            s.wait_for(TITLE)
            s.send("\r ")  # Enter and the space together: it waits before line 1 is out
            s.settle(0.3)
            s.wait_for(TITLE)
            self.assertIn(b"Line 0001", s.raw)
            self.assertNotIn(b"Line 0100", s.raw)
            self.assertNotIn(b"Line 3000", s.raw)

    def test_a_topic_taller_than_the_window_is_paged_to_its_rows(self):
        text = ["Line %02d" % i for i in range(1, 41)]
        hlp = help_file(["Long"], [("LONG:", text + [".P"])])
        # 9 rows and 60 columns: help opened over the notice of a window too small
        for rows, cols in ((24, 80), (20, 80), (25, 60), (9, 80)):
            def setup(s):
                s.write("DARIVIDI.HLP", hlp, where="home")
            with self.subTest(window=(rows, cols)), \
                    Session(args=["MSG.TXT", "79", "0", "200"], rows=rows, cols=cols, setup=setup) as s:
                s.settle(0.3)
                s.send(F1)
                s.wait_for(TITLE)
                s.key("enter")
                seen = []
                while not seen or seen[-1] != text[-1]:
                    s.wait_for("[PAUSE]")
                    s.settle(0.1)
                    shown = [s.row(r).rstrip() for r in range(1, rows + 1)]
                    self.assertIn("[PAUSE]", shown, shown)
                    pause = shown.index("[PAUSE]")
                    page = shown[:pause]
                    if not seen:  # the heading is still there: nothing scrolled away
                        self.assertEqual(page.pop(0), "Topic : LONG")
                    seen += page
                    s.screen.reset()
                    s.send("x")
                self.assertEqual(seen, text)  # every line, each once, in order
                # "Searching..." stood on the third row from the bottom (row 22 of 25)
                self.assertIn(b"\x1b[%d;1H" % (rows - 3), s.raw.split(b"Searching...")[0][-40:])
                s.wait_for(TITLE)
                s.send("q")
                s.wait_for("Max lines" if rows >= 10 and cols >= 80 else "Window too small")

    def test_every_shipped_topic_fits_the_screen(self):
        def setup(s):
            shipped = s.read(os.path.join("CONFIG", "DEFAULT.DEF"), where="home").decode("latin-1")
            s.configure(shipped + "\r\nLOCAL: [Y]\r\n")
        with Session(args=ARGS, setup=setup) as s:
            s.wait_for("Max lines")
            s.send(F1)
            s.wait_for(TITLE)
            s.settle(0.1)
            names = [s.row(r)[c:c + 20].strip() for r in range(2, 22) for c in range(0, 80, 20)]
            names = [n for n in names if n]
            self.assertIn("Keyboard macros", names)
            for name in names:
                with self.subTest(topic=name):
                    s.key("enter")
                    s.wait_for("[PAUSE]")
                    self.assertEqual(s.row(1).rstrip(), "Topic : " + name.upper())
                    self.assertNotIn(b"Topic Not Found", s.raw)
                    s.send("x")
                    s.wait_for(TITLE)
                    s.key("right")
            self.assertTrue(s.child.isalive())

    def test_missing_help_file(self):
        with open_help(None) as s:
            s.wait_for(string(123))
            s.wait_for(string(124))
            s.send("z")
            s.wait_for("Max lines")
            s.settle(0.2)
            self.assertNotIn(string(123), s.text())
            self.assertNotIn("z", s.row(5))  # the key only went back

    def test_missing_help_file_answered_with_a_cursor_key(self):
        with open_help(None) as s:
            s.wait_for(string(124))
            s.key("up")
            s.wait_for("Max lines")
            s.settle(0.2)
            self.assertEqual(s.row(5).strip(), "")  # not the "[A" of the key


if __name__ == "__main__":
    unittest.main()
