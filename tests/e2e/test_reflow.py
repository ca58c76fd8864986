"""Reflowing a paragraph (Ctrl-O R, /RF) on a message reopened from a save
that ended every line hard, with a quoted block and a colour code inside."""
import re
import textwrap
import unittest

from host_kit import open_editor, save_at_once, settings

C = b"\x03"
WORDS = ("Sysops who run a board often find that a message editor which quietly "
         "watches the node").split()
# As a save for a host that wants hard ends leaves it: ragged after an edit.
PARAGRAPH = [b"Many sysops who run a board often find that a message editor which",
             b"quietly " + C + b"4watches" + C + b"0 the node",
             b"is a friend."]
QUOTED = [b"> A quoted line that is short", b"> and another"]
MESSAGE = b"\r\n".join(PARAGRAPH + [b""] + QUOTED + [b"", b"After the quote."]) + b"\r\n"


def plain(line):
    return re.sub(rb"\x03.", b"", line.rstrip(b"\x01"))


def filled(text):
    """The paragraph as typing fills it at 79: a line takes a word while it stays below 79."""
    return [l.encode() for l in textwrap.wrap(text, 78)]


class Reflow(unittest.TestCase):
    def reflowed_lines(self):
        return filled(b" ".join(plain(l) for l in PARAGRAPH).decode())

    def test_reflow_of_a_reopened_message_saves_in_the_hosts_form(self):
        # BBS 0 saves soft ends as hard ones; BBS 1 marks them with byte 1.
        for bbs, soft_end in ((0, b""), (1, b"\x01")):
            with self.subTest(bbs=bbs):
                with open_editor(config=settings(BBS=bbs), files={"MSG.TXT": MESSAGE}) as s:
                    s.key("down")
                    s.send("\x0fR")  # Ctrl-O R on the paragraph's second line
                    s.settle(0.2)
                    want = self.reflowed_lines()
                    if bbs == 0:  # kind 1 hands the colour codes to the host's terminal as they are
                        self.assertEqual([s.row(5 + i).rstrip().encode() for i in range(len(want) + 1)],
                                         want + [b""])
                        self.assertEqual(s.row(5 + len(want) + 1).rstrip(), "> A quoted line that is short")
                    self.assertEqual(save_at_once(s), 0)
                    saved = s.read("MSG.TXT").split(b"\r\n")
                    n = len(want)
                    self.assertEqual([plain(l) for l in saved[:n]], want)
                    self.assertTrue(all(l.endswith(soft_end) for l in saved[:n - 1]))
                    self.assertFalse(saved[n - 1].endswith(b"\x01"))
                    self.assertIn(C + b"4watches" + C + b"0 the", b"".join(saved[:n]))
                    self.assertEqual(saved[n:], [b""] + QUOTED + [b"", b"After the quote.", b""])

    def test_undo_takes_the_whole_reflow_back_and_the_slash_command_reflows_too(self):
        with open_editor(files={"MSG.TXT": MESSAGE}) as s:
            s.send("\x0fR")
            s.settle(0.2)
            self.assertEqual(s.row(5).rstrip().encode(), self.reflowed_lines()[0])
            s.send("\x15")  # Ctrl-U: one step
            s.settle(0.2)
            self.assertEqual([s.row(5 + i).rstrip().encode() for i in range(3)],
                             [plain(l) for l in PARAGRAPH])
            # /RF typed on the line under the paragraph reflows it.
            s.key("down", "down", "down")
            s.send("\x0e/RF\r")  # Ctrl-N opens the line below the paragraph
            s.settle(0.3)
            want = self.reflowed_lines()
            self.assertEqual([s.row(5 + i).rstrip().encode() for i in range(len(want))], want)
            self.assertNotIn("/RF", s.text())
            self.assertEqual(save_at_once(s), 0)
            self.assertEqual([plain(l) for l in s.read("MSG.TXT").split(b"\r\n")[:len(want)]], want)


if __name__ == "__main__":
    unittest.main()
