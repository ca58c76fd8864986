"""Search, search again, search and replace, and jump to a line, driven
through the keys of DEFAULT.KEY: ^QF search, ^L search again, ^QA replace,
^QI jump; ^KX saves at once and ends the run."""
import unittest

from harness import Session

SEARCH, AGAIN, REPLACE, JUMP, SAVE = "\x11f", "\x0c", "\x11a", "\x11i", "\x0bx"
STATUS_ROW = 24  # the row under the window of the 25-row screen


def started(s):
    s.wait_for("Max lines:")
    s.settle(0.1)


def session(text, width=79):
    return Session(args=["MSG.TXT", str(width), "25", "200"],
                   setup=lambda s: s.write("MSG.TXT", text))


class SearchTest(unittest.TestCase):
    def test_search_steps_from_match_to_match_and_replace_offers_the_one_at_the_cursor(self):
        with session("cat and Cat\r\nno CAT here? a cat.\r\n") as s:
            started(s)
            self.assertEqual(s.cursor(), (1, 5))  # on the c of the first cat
            s.send(SEARCH)
            s.wait_for("Search for >")
            s.send("cat   \r")  # trailing blanks of the pattern are dropped, case ignored
            s.settle(0.2)
            self.assertEqual(s.cursor(), (9, 5))
            s.send(AGAIN)
            s.settle(0.2)
            self.assertEqual(s.cursor(), (4, 6))
            s.key("up", "home")
            s.send(REPLACE)
            s.wait_for("Search for > cat")  # the last pattern comes back
            s.send("\r")
            s.wait_for("Replace with >")
            s.send("dog\r")
            s.wait_for("Replace? [YNAQ]")
            self.assertEqual(s.cursor(), (1, 5))  # this one, not the next
            s.send("y")
            s.settle(0.2)
            self.assertEqual(s.cursor(), (9, 5))
            s.send("n")
            s.settle(0.2)
            self.assertEqual(s.cursor(), (4, 6))
            s.send("q")
            s.settle(0.2)
            self.assertEqual(s.row(5).rstrip(), "dog and Cat")
            s.send(SAVE)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"dog and Cat\r\nno CAT here? a cat.\r\n")

    def test_all_replaces_adjacent_matches_and_the_trailing_blank_deletes_nothing_more(self):
        with session("catcat cat\r\nnext line\r\n") as s:
            started(s)
            s.send(REPLACE)
            s.wait_for("Search for >")
            s.send("CAT \r")
            s.wait_for("Replace with >")
            s.send("dog\r")
            s.wait_for("Replace? [YNAQ]")
            s.send("a")
            s.settle(0.2)
            self.assertEqual(s.row(5).rstrip(), "dogdog dog")
            self.assertEqual(s.row(6).rstrip(), "next line")
            s.send(SAVE)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"dogdog dog\r\nnext line\r\n")

    def test_replacement_reflows_its_paragraph_and_search_again_before_any_search(self):
        with session("", width=30) as s:
            started(s)
            s.send(AGAIN)
            s.wait_for("No match found")
            s.send("one two three four five six seven eight nine ten")
            s.settle(0.2)
            self.assertEqual(s.row(5).rstrip(), "one two three four five six")
            s.key("up", "home")
            s.send(REPLACE)
            s.wait_for("Search for >")
            s.send("two\r")
            s.wait_for("Replace with >")
            s.send("twenty-two\r")
            s.wait_for("Replace?")
            s.send("y")
            s.settle(0.2)
            self.assertEqual(s.row(5).rstrip(), "one twenty-two three four five")
            self.assertEqual(s.row(6).rstrip(), "six seven eight nine ten")
            self.assertEqual(s.cursor(), (15, 5))

    def test_jump_to_line(self):
        text = "".join("line %d\r\n" % i for i in range(1, 41))
        with session(text) as s:
            started(s)
            s.key("down", "down")
            for number in ("0", "200", "-3", "x"):  # impossible lines change nothing
                s.send(JUMP)
                s.wait_for("Jump to which line?")
                s.send(number + "\r")
                s.settle(0.15)
                self.assertEqual(s.cursor(), (1, 7), number)
                self.assertEqual(s.row(5).rstrip(), "line 1")
            s.send(JUMP)
            s.wait_for("Jump to which line?")
            s.send("5\r")
            s.settle(0.2)
            self.assertEqual(s.row(5).rstrip(), "line 5")  # at the top of the window
            self.assertEqual(s.cursor(), (1, 5))
            s.send(JUMP)
            s.send("199\r")  # the last line before MaxLines: the window ends at line 200
            s.settle(0.2)
            self.assertEqual(s.cursor(), (1, 23 - 200 + 199))


if __name__ == "__main__":
    unittest.main()
