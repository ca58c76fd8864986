"""Messages the editor shows only in part or in pieces: a paragraph the host
kept on one file line, more lines than the buffer holds, and bytes after a
Ctrl-Z. A save changes nothing the writer did not change.
"""
import unittest

from host_kit import leave_unsaved, open_editor, save_at_once, settings

NOTICE = "bytes at the end are not shown here"
STEMS = ["copyright", "modifications", "a", "of", "permission", "notice", "is",
         "hereby", "granted", "to", "any", "person", "obtaining", "software"]
# 310 words on one file line, one of them longer than a whole line.
WORDS = [b"%s%d" % (STEMS[i % len(STEMS)].encode(), i) for i in range(309)]
WORDS.insert(150, b"x" * 100)
PARAGRAPH = b" ".join(WORDS) + b"\r\n"


def words(saved):
    """The words of a saved file; ^A marks a soft line end (kinds 1 and 3)."""
    return saved.replace(b"\x01", b" ").split()


class OneLineParagraph(unittest.TestCase):
    def test_unedited_and_edited_paragraph_keeps_its_words(self):
        # (BBS kind, text typed at the start of the message)
        for bbs in (0, 1):
            for typed in ("", "inserted "):
                with self.subTest(bbs=bbs, typed=typed):
                    with open_editor(config=settings(BBS=bbs), files={"MSG.TXT": PARAGRAPH}) as s:
                        s.send(typed)
                        self.assertEqual(save_at_once(s), 0)
                        want = typed.encode().split() + WORDS
                        self.assertEqual(words(s.read("MSG.TXT")), want)


class BeyondTheBuffer(unittest.TestCase):
    def test_what_the_buffer_cannot_show_is_saved_back(self):
        many = b"".join(b"line %d\r\n" % i for i in range(4002))
        # (file, line limit, text typed at the start, saved file)
        cases = [
            (many, "4000", "", many),
            (b"one\r\ntwo\r\n\x1aafter the end\r\n", "200", "x",
             b"xone\r\ntwo\r\n\x1aafter the end\r\n"),
        ]
        for data, limit, typed, saved in cases:
            with self.subTest(limit=limit, size=len(data)):
                with open_editor(args=["MSG.TXT", "79", "25", limit],
                                 files={"MSG.TXT": data}) as s:
                    s.wait_for(NOTICE)
                    s.send(typed)
                    self.assertEqual(save_at_once(s), 0)
                    self.assertEqual(s.read("MSG.TXT"), saved)

    def test_the_text_saved_under_another_name_has_the_unseen_part_too(self):
        data = b"one\r\ntwo\r\n\x1aafter the end\r\n"
        with open_editor(files={"MSG.TXT": data}) as s:
            s.wait_for(NOTICE)
            s.send("\x0bT")  # save the text as
            s.wait_for("Save as:")
            s.send("OTHER.TXT\r")
            s.settle(0.2)
            self.assertEqual(s.read("OTHER.TXT"), data)
            self.assertEqual(leave_unsaved(s), 1)


if __name__ == "__main__":
    unittest.main()
