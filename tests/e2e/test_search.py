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

    def test_the_offered_text_is_replaced_by_typing_and_the_search_goes_round(self):
        # "the" is offered selected at the second search: typing replaces it
        # (it once searched for "theparagraph"); the search reaches the end and
        # goes on from the top, saying so.
        with session("A paragraph here.\r\nthe end of the text\r\n") as s:
            started(s)
            s.key("down")
            s.send(SEARCH + "the\r")
            s.settle(0.2)
            self.assertEqual(s.cursor(), (12, 6))  # the next one after the cursor
            s.send(SEARCH)
            s.wait_for("Search for > the")
            s.settle(0.1)
            self.assertEqual(s.screen.buffer[STATUS_ROW - 1][13].bg, "cyan")  # offered: selected
            s.send("paragraph\r")
            s.wait_for("The search went on from the top of the message.")
            self.assertEqual(s.cursor(), (3, 5))
            s.send(SEARCH)
            s.wait_for("Search for > paragraph")
            s.key("left")  # a cursor key edits the offered text
            s.send("\x7f\r")  # Backspace: "paragrah" is nowhere
            s.wait_for("No match found")
            s.send(SEARCH)
            s.wait_for("Search for > paragrah")
            s.send("\r")  # Enter takes the offered text as it is
            s.wait_for("No match found")
            s.send(SAVE)
            self.assertEqual(s.wait_exit(), 0)

    def test_replace_all_goes_round_once_and_counts(self):
        with session("cat one\r\ncat two\r\ncat three\r\n") as s:
            started(s)
            s.key("down")
            s.send(REPLACE + "cat\r")
            s.wait_for("Replace with >")
            s.send("a cat\r")  # the replacement holds the pattern: each is replaced once
            s.wait_for("Replace? [YNAQ]")
            s.send("a")
            s.wait_for("Occurrences replaced: 3")
            s.send(SAVE)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"a cat one\r\na cat two\r\na cat three\r\n")


if __name__ == "__main__":
    unittest.main()
