"""Quoting lines of the replied-to message (QUOTES.TXT) into the reply."""
import unittest

from editing import save_and_exit, start_editor, window_rows

QUOTE_KEY = "\x0bO"  # Ctrl-K O

QUOTES = (b"From: Ann\r\nTo: Bob\r\n"
          b"First line\r\n"
          b"\x04kludge line\r\n"
          b"esc \x1b[2J line\r\n"
          b"abc\x08\x08d\r\n"
          b"\x033coloured text\r\n"
          b"last " + b"z" * 95 + b"\r\n")
# "^C0>" leaves 78 columns: the long line is wrapped, the 95-letter word cut.
LAST_QUOTED = [b">last", b">" + b"z" * 78, b">" + b"z" * 17]


class Quoting(unittest.TestCase):
    def test_listing_selection_and_insertion(self):
        with start_editor(files={"QUOTES.TXT": QUOTES}) as s:
            s.send(QUOTE_KEY)
            s.wait_for("There are 4 lines available for quoting.")
            s.send("y")
            s.wait_for("First line to list: [1]")
            s.send("\r")
            s.wait_for("Last line to list: [4]")
            s.send("\r")
            s.wait_for("First line to quote: [1]")
            listing = s.text()
            # The ^D and Escape lines take no number; the backspaces are cleaned away.
            for line in ("1:First line", "2:ad", "3:coloured text", "4:last zzz"):
                self.assertIn(line, listing)
            self.assertNotIn("kludge", listing)
            self.assertNotIn("esc", listing)
            s.send("2\r")
            s.wait_for("Last line to quote: [4]")
            s.send("\r")
            s.wait_for("Quote lines 2-4?")
            s.send("y")
            s.wait_for("Max lines")
            s.settle(0.2)
            # Five lines at line 1; the cursor on line 6, the window from line
            # 1: the first quoted line stays in sight.
            self.assertEqual(window_rows(s, count=6), [">ad", ">coloured text"] + [l.decode() for l in LAST_QUOTED] + [""])
            self.assertEqual(s.cursor(), (1, 10))
            self.assertFalse(s.exists("QUOTES.OUT"))
            s.send("Reply")
            self.assertEqual(save_and_exit(s), 0)
            self.assertEqual(s.read("MSG.TXT"),
                             b">ad\r\n>\x033coloured text\x030\r\n" + b"\r\n".join(LAST_QUOTED) +
                             b"\r\nReply\r\n")
            self.assertEqual(s.read("QUOTES.TXT"), QUOTES)

    def test_range_cut_to_the_room_with_a_four_character_prefix(self):
        quotes = b"h1\r\nh2\r\n" + b"x" * 100 + b"\r\n" + b"".join(
            b"line %d\r\n" % n for n in range(2, 11))
        # The slash command quotes too. The line Enter opened after it counts
        # as a message line, so the room is 12 - 1 - 5 = 6 lines.
        with start_editor(settings={"PREFIX": "JD> "}, files={"QUOTES.TXT": quotes},
                          max_lines=12) as s:
            s.send("/QUOTE\r")
            s.wait_for("There are 10 lines available for quoting.")
            s.send("n")
            s.wait_for("First line to quote")
            s.send("\r\r")
            # The first quoted line takes two message lines.
            s.wait_for("You may only quote 5 lines.")
            s.wait_for("Last line adjusted accordingly.")
            s.wait_for("Quote lines 1-5?")
            s.send("\r")
            s.wait_for("Max lines")
            self.assertEqual(save_and_exit(s), 0)
            self.assertEqual(s.read("MSG.TXT"),
                             b"JD> " + b"x" * 75 + b"\r\nJD> " + b"x" * 25 + b"\r\n" +
                             b"".join(b"JD> line %d\r\n" % n for n in range(2, 6)))

    def test_declining_inserts_nothing_then_too_few_lines_left(self):
        with start_editor(files={"QUOTES.TXT": QUOTES}, max_lines=12) as s:
            s.send(QUOTE_KEY)
            s.wait_for("available for quoting")
            s.send("n\r\r")
            s.wait_for("Quote lines 1-4?")
            s.send("n")
            s.wait_for("Max lines")
            s.settle(0.2)
            self.assertEqual(window_rows(s, count=2), ["", ""])
            self.assertEqual(s.cursor(), (1, 5))
            self.assertFalse(s.exists("QUOTES.OUT"))
            # Seven lines leave 12 - 7 = 5: not enough.
            s.send("".join("l%d\r" % n for n in range(1, 8)))
            s.settle(0.2)
            s.send(QUOTE_KEY)
            s.wait_for("You don't have enough lines left.")

    def test_no_quote_file(self):
        with start_editor() as s:
            s.send(QUOTE_KEY)
            s.wait_for("No text available for quoting.")
            s.send("a")  # the next key wipes the text
            s.settle(0.2)
            self.assertNotIn("No text available", s.text())
            # The line command says it its own way and takes its line away.
            s.send("\r/q\r")
            s.wait_for("There is no message to quote from.")
            self.assertEqual(window_rows(s, count=3), ["a", "", ""])
            self.assertEqual(s.cursor(), (1, 6))

    def test_host_does_the_quoting(self):
        with start_editor(settings={"QUOTER": "1", "BBS": "1"},
                          env={"DARIVIDI_HOSTKEYS": "HOSTKEYS"}) as s:
            s.send("/Q\r")
            s.settle(0.3)
            self.assertEqual(s.read("HOSTKEYS"), b"\x10\x00\x11\x00")
            self.assertNotIn("/Q", s.row(5))

    def test_keyboard_setting_decides_whether_the_host_gets_requests(self):
        # KEYBOARD was once read by nothing: N passed requests all the same.
        # 2 asks at compile time whether the host-keys file can be written.
        for keyboard, path, passed in (("N", "HOSTKEYS", False), ("Y", "HOSTKEYS", True),
                                       ("2", "HOSTKEYS", True), ("2", "gone/HOSTKEYS", False)):
            with self.subTest(keyboard=keyboard, path=path), \
                    start_editor(settings={"QUOTER": "1", "BBS": "1", "KEYBOARD": keyboard},
                                 env={"DARIVIDI_HOSTKEYS": path}) as s:
                s.send("/Q\r")
                s.settle(0.3)
                self.assertEqual(s.exists("HOSTKEYS") and s.read("HOSTKEYS"), passed and b"\x10\x00\x11\x00")


if __name__ == "__main__":
    unittest.main()
