"""The editor screen in a pseudo-terminal: layouts, screen heights and the
bytes the window update sends."""
import re
import unittest

from editing_session import (COLOUR, CUP, CYCLE_LAYOUT, PAGE_DOWN, REDRAW, SGR, TOGGLE_INSERT,
                             editor, lines_file, typed, user_record, window_rows)
from harness import KEY, Session

TITLE, RULER = "Title : MSG.TXT", "[...|....1....|"
NUMBERED = lines_file(["line %d" % n for n in range(1, 71)])


def header_kind(row):
    if row.startswith("Title :"):
        return "title"
    if row.startswith("To    :"):
        return "destination"
    if row.startswith("Time  :"):
        return "time"
    if row.startswith("[...|"):
        return "ruler"
    return row.rstrip()


class Layouts(unittest.TestCase):
    def test_cycle_layout_moves_the_window_and_keeps_the_bottom_rows(self):
        # (rows above the window, the first window row) for layouts 1, 2, 3, 4, then 0 again.
        expected = [
            ([], 1),
            (["title", "ruler"], 3),
            (["title"], 2),
            (["ruler"], 2),
            (["title", "destination", "time", "ruler"], 5),
        ]
        with editor(message=NUMBERED) as s:
            for header, top in expected:
                with self.subTest(header=header):
                    typed(s, CYCLE_LAYOUT, quiet=0.15)
                    self.assertEqual([header_kind(s.row(r)) for r in range(1, top)], header)
                    # The window runs from its top row to row 23 whatever the layout.
                    self.assertEqual(window_rows(s, top, 24 - top),
                                     ["line %d" % n for n in range(1, 25 - top)])
                    self.assertEqual(s.row(24).strip(), "")
                    self.assertTrue(s.row(25).startswith("Max lines: 200  Insert"), s.row(25))
                    self.assertEqual(s.cursor(), (1, top))

    def test_loading_bar_is_gone_without_a_header(self):
        # Layout 1 has no header row to overwrite the load's progress bar.
        with editor(home_files={"USER.TAG": user_record(PrefLayout=1)},
                    message=lines_file(["hi", "", "a longer third line"])) as s:
            self.assertEqual(window_rows(s, 1, 3), ["hi", "", "a longer third line"])

    def test_ruler_of_the_full_width(self):
        with editor() as s:
            ruler = s.row(4).rstrip()
            self.assertEqual(len(ruler), 79)
            self.assertEqual([ruler[c - 1] for c in range(10, 80, 10)], list("1234567"))
            self.assertEqual((ruler[0], ruler[4], ruler[78]), ("[", "|", "]"))


class ScreenHeights(unittest.TestCase):
    def test_window_fills_each_supported_height(self):
        for rows in (43, 50):
            with self.subTest(rows=rows), editor(rows=rows, message=NUMBERED) as s:
                bottom = rows - 2
                self.assertEqual(s.row(bottom).rstrip(), "line %d" % (bottom - 4))
                self.assertEqual(s.row(bottom + 1).strip(), "")
                self.assertTrue(s.row(rows).startswith("Max lines"), s.row(rows))
                typed(s, PAGE_DOWN)  # a page is the window height less the overlap of 3
                self.assertEqual(s.row(5).rstrip(), "line %d" % (bottom - 5 - 3 + 1))

    def test_window_taller_than_fifty_rows(self):
        # 60 rows: a window of 54 rows, from row 5 to row 58.
        with editor(rows=60, message=NUMBERED) as s:
            self.assertEqual(window_rows(s, 5, 54), ["line %d" % n for n in range(1, 55)])
            self.assertTrue(s.row(60).startswith("Max lines"), s.row(60))

            # A change on the last window row is drawn there, and only there.
            out = typed(s, KEY["down"] * 53 + KEY["end"] + "!")
            self.assertEqual(s.row(58).rstrip(), "line 54!")
            self.assertEqual([m.group(1) for m in CUP.finditer(out)][-1:], [b"58"])

            # A full redraw forgets the image; afterwards an unchanged window
            # sends nothing for its rows.
            typed(s, REDRAW, quiet=0.15)
            self.assertEqual(window_rows(s, 5, 54)[-1], "line 54!")
            out = typed(s, KEY["left"])
            self.assertEqual(out, b"\x08")  # xterm: one column back, no cursor position

            # Leaving the window at its bottom jumps so the cursor is the fourth row.
            typed(s, KEY["down"])
            self.assertEqual(s.row(5).rstrip(), "line 52")
            self.assertEqual(s.row(8).rstrip(), "line 55")
            self.assertEqual(s.cursor()[1], 8)
            typed(s, KEY["up"] * 4)  # back above the window: the window follows
            self.assertEqual(s.row(58).rstrip(), "line 54!")


class LinesRunningOut(unittest.TestCase):
    def test_cursor_stays_at_the_text_while_the_warnings_show(self):
        # Five lines at width 10: the fourth line leaves one line, the fifth none.
        with editor(width=10, max_lines=5) as s:
            typed(s, "aaaa bbbb cccc dddd eeee ffff gggg")
            self.assertEqual(s.row(24).rstrip(), "One Line Left!")
            self.assertEqual(s.cursor(), (5, 8))
            typed(s, " hhhh iiii")
            self.assertEqual(s.row(25).rstrip(), "No More Lines Left.")
            self.assertEqual(s.cursor(), (5, 9))
            # On the last line a word that would need a new line is refused
            # with the bell; nothing typed before is lost.
            out = typed(s, " jjjjjj")
            self.assertIn(b"\a", out)
            self.assertEqual(window_rows(s, 5, 5),
                             ["aaaa bbbb", "cccc dddd", "eeee ffff", "gggg hhhh", "iiii jjjjj"])
            self.assertEqual(s.cursor(), (11, 9))


class UpdateBytes(unittest.TestCase):
    """What the window update sends, measured on the terminal."""

    def test_one_character_at_the_end_of_a_line(self):
        # ANSI: the cursor position goes in front of the character, as it
        # always has; xterm: the cursor already stands there.
        for term, move in (("ansi", b"\x1b[5;4H"), ("xterm", b"")):
            with self.subTest(term=term), editor(message=lines_file(["abc"]), env={"TERM": term}) as s:
                typed(s, KEY["end"])
                out = typed(s, "d")
                self.assertEqual(out, move + b"d")
                self.assertEqual(s.cursor(), (5, 5))

                # In another colour: the one colour change comes with the character.
                typed(s, COLOUR + "4")
                out = typed(s, "e")
                self.assertLessEqual(len(SGR.findall(out)), 1)
                self.assertEqual(SGR.sub(b"", out), move.replace(b"4H", b"5H") + b"e")
                self.assertEqual(s.screen.buffer[4][4].bg, "blue")

    def test_deleting_the_last_two_characters_clears_the_rest(self):
        for term, out in (("ansi", b"\x1b[5;4H\x1b[0m\x1b[37;40m\x1b[K"), ("xterm", b"\x08\x08\x1b[K")):
            with self.subTest(term=term), editor(message=lines_file(["abcde"]), env={"TERM": term}) as s:
                typed(s, KEY["end"])
                self.assertEqual(typed(s, KEY["bs"] * 2), out)
                self.assertEqual(s.row(5).rstrip(), "abc")

    def test_pasted_burst_is_drawn_once_at_its_end(self):
        words = "paste " * 60  # 360 characters, one write, no Enter in it
        with editor() as s:
            out = typed(s, words, quiet=0.3)
            rows = window_rows(s, 5, 6)
            self.assertEqual(" ".join(r for r in rows if r).split(), words.split())
            drawn = len([r for r in rows if r])
            # One update: one cursor position per drawn row, each row's text once.
            self.assertLessEqual(len(CUP.findall(out)), drawn + 1)
            self.assertEqual(out.count(b"paste"), 60)

    def test_typed_colour_survives_the_info_line(self):
        # The info line is written with colour codes of its own (the mode in
        # colour 4, then 0); the next character in colour 4 must be sent with
        # its colour again, not in the info line's last one.
        with editor() as s:
            typed(s, COLOUR + "4" + "ab")
            typed(s, TOGGLE_INSERT)
            typed(s, "c")
            self.assertEqual([s.screen.buffer[4][c].bg for c in range(3)], ["blue"] * 3)

    def test_one_line_scroll_draws_only_the_new_bottom_row(self):
        with editor(message=NUMBERED, settings={"SCROLL": "Y"}) as s:
            typed(s, KEY["down"] * 18)
            out = typed(s, KEY["down"])
            self.assertEqual(window_rows(s, 5, 19), ["line %d" % n for n in range(2, 21)])
            self.assertEqual(s.cursor(), (1, 23))
            self.assertEqual(out.count(b"line 20"), 1)
            self.assertTrue(re.search(rb"\x1b\[23;1Hline 20", out), out)


class ColourMapInTheProgramFile(unittest.TestCase):
    MARKER = b"\x09IDCLRMAP*"

    def test_patched_map_after_the_marker_is_the_one_in_force(self):
        # Colour '0' patched from light grey on black (07h) to yellow on blue.
        def patch(s):
            with open(s.path("darividi", "home"), "r+b") as f:
                image = f.read()
                self.assertEqual(image.count(self.MARKER), 1)
                at = image.find(self.MARKER) + len(self.MARKER)
                self.assertEqual(image[at + ord("0"):at + ord("8")], bytes.fromhex("070b0e051f028c09"))
                f.seek(at + ord("0"))
                f.write(b"\x1e")
        with Session(["MSG.TXT", "79", "25", "200"], setup=patch) as s:
            s.wait_for("Max lines")
            self.assertIn(b"\x1b[0m\x1b[1;33;44m\x1b[1;1H\x1b[KTitle : MSG.TXT", s.raw)
            self.assertNotIn(b"\x1b[37;40m", s.raw)


class MonochromeScreen(unittest.TestCase):
    def test_mono_screen_gets_no_colours_only_bright_and_reverse(self):
        # MONO: [1] once still drew the header yellow and magenta.
        with editor(settings={"MONO": "1"}) as s:
            typed(s, COLOUR + "4" + "boxed" + COLOUR + "2" + "bright")
            attributes = set(re.findall(rb"\x1b\[0m\x1b\[([0-9;]*)m", s.raw))
            self.assertEqual(attributes, {b"37;40", b"1;37;40", b"30;47"})
            self.assertEqual(s.screen.buffer[4][0].bg, "white")  # "boxed", once white on blue

    def test_mono_3_asks_the_consoles_terminal(self):
        # MONO: [3] once always gave colour, whatever the terminal.
        mono = {b"37;40", b"1;37;40", b"30;47"}
        for term, no_colour, colours in (("vt100", None, False), ("xterm", None, True),
                                         ("xterm-256color", "1", False), ("xterm-mono", None, False)):
            env = {"TERM": term}
            if no_colour:
                env["NO_COLOR"] = no_colour
            with self.subTest(term=term, no_colour=no_colour), editor(settings={"MONO": "3"}, env=env) as s:
                typed(s, COLOUR + "4" + "boxed")
                attributes = set(re.findall(rb"\x1b\[0m\x1b\[([0-9;]*)m", s.raw))
                if colours:
                    self.assertIn(b"1;37;44", attributes)
                else:
                    self.assertEqual(attributes - mono, set())


if __name__ == "__main__":
    unittest.main()
