"""Line blocks, save as and insert file, driven through the keys of
DEFAULT.KEY: ^KB/^KK mark, ^KH show, ^KV move, ^KC copy, ^KY delete, ^KW
write the block, ^KT write the text, ^KR read a file in; ^KX saves and ends.

In the pty the keys are the caller's unless LOCAL is on (no caller device is
attached, so the standard streams are the operator's only then): a caller's
file names must stay in the current directory (INSDIR is empty)."""
import os
import unittest

from harness import Session

MARK_BEGIN, MARK_END, SHOW, MOVE, COPY, DELETE = "\x0bb", "\x0bk", "\x0bh", "\x0bv", "\x0bc", "\x0by"
WRITE_BLOCK, WRITE_TEXT, READ_FILE, SAVE = "\x0bw", "\x0bt", "\x0br", "\x0bx"
STATUS_ROW = 24
NUMBERED = "".join("L%d\r\n" % i for i in range(1, 13)).encode()


def lines(*numbers):
    return "".join("L%d\r\n" % i for i in numbers).encode()


def session(text=NUMBERED, local=False, files=None, insdir=None):
    def setup(s):
        s.write("MSG.TXT", text)
        for name, data in (files or {}).items():
            s.write(name, data)
        with open(s.path("CONFIG/DEFAULT.DEF", "home"), encoding="latin-1") as f:
            definition = f.read()
        if local:
            definition = definition.replace("LOCAL: [N]", "LOCAL: [Y]")
        if insdir is not None:
            definition = definition.replace("INSDIR: []", "INSDIR: [%s]" % insdir)
        s.configure(definition)
    return Session(args=["MSG.TXT", "79", "25", "200"], setup=setup)


def started(s):
    s.wait_for("Max lines:")
    s.settle(0.1)


def go_to_line(s, n):
    s.send("\x11r")  # text top
    for _ in range(n - 1):
        s.key("down")


class BlockTest(unittest.TestCase):
    def assertStatus(self, s, expected):
        s.settle(0.1)
        s.wait_for(expected)
        self.assertEqual(s.row(STATUS_ROW).rstrip(), expected)

    def test_move_down_copy_up_and_refusals(self):
        with session() as s:
            started(s)
            go_to_line(s, 3)
            s.send(MARK_BEGIN)
            go_to_line(s, 5)
            s.send(MARK_END)
            self.assertStatus(s, "Block Begin Line 3, Block Ending Line 5")
            go_to_line(s, 10)
            s.send(MOVE)
            self.assertStatus(s, "Block Begin Line 7, Block Ending Line 9")
            self.assertEqual(s.cursor(), (1, 14))  # the cursor line does not change
            # Into the block (line 8 of 7..9): neither a copy nor a move.
            go_to_line(s, 8)
            s.send(COPY)
            s.send(MOVE)
            s.send(SHOW)
            self.assertStatus(s, "Block Begin Line 7, Block Ending Line 9")
            go_to_line(s, 2)
            s.send(COPY)
            s.send(SHOW)
            self.assertStatus(s, "Block Begin Line 10, Block Ending Line 12")
            s.send(SAVE)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), lines(1, 3, 4, 5, 2, 6, 7, 8, 9, 3, 4, 5, 10, 11, 12))

    def test_copy_up_with_the_marks_of_5_to_7(self):
        with session() as s:
            started(s)
            go_to_line(s, 5)
            s.send(MARK_BEGIN)
            go_to_line(s, 7)
            s.send(MARK_END)
            go_to_line(s, 6)
            s.send(COPY)  # inside the block: refused
            go_to_line(s, 2)
            s.send(COPY)
            s.send(SHOW)
            self.assertStatus(s, "Block Begin Line 8, Block Ending Line 10")
            self.assertEqual([s.row(r).rstrip() for r in range(5, 12)],
                             ["L1", "L5", "L6", "L7", "L2", "L3", "L4"])
            # Begin at line 1: the block is 1..10; deleting line 4 above the
            # end mark makes it 1..9, and deleting the block leaves L8 on top.
            s.send("\x11r")
            s.send(MARK_BEGIN)
            go_to_line(s, 4)
            s.send("\x19")
            go_to_line(s, 12)
            s.send(DELETE)
            s.settle(0.2)
            self.assertEqual(s.cursor(), (1, 5))
            self.assertEqual([s.row(r).rstrip() for r in (5, 6)], ["L8", "L9"])
            s.send(SHOW)
            self.assertStatus(s, "Block Begin Line 1, Block Ending Line 1")

    def test_moved_half_of_a_cut_word_is_saved_apart_from_its_new_neighbour(self):
        # A 90-letter word loads as 79 letters cut inside the word and 11 more;
        # the first half moved before "end" was saved glued to it.
        with session(text=b"top\r\n" + b"w" * 90 + b"\r\nmid\r\nend\r\n") as s:
            started(s)
            go_to_line(s, 2)
            s.send(MARK_BEGIN + MARK_END)
            go_to_line(s, 5)
            s.send(MOVE)
            s.send(SAVE)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"),
                             b"top\r\n" + b"w" * 11 + b"\r\nmid\r\n" + b"w" * 79 + b"\r\nend\r\n")

    def test_delete_with_only_the_begin_marked(self):
        with session() as s:
            started(s)
            go_to_line(s, 4)
            s.send(MARK_BEGIN)
            go_to_line(s, 9)
            s.send(DELETE)
            s.settle(0.2)
            self.assertEqual(s.cursor(), (1, 8))
            s.send(SAVE)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), NUMBERED)


class SaveAsTest(unittest.TestCase):
    def test_existing_name_answered_n_then_a_new_name_and_an_append(self):
        with session(files={"OLD.TXT": b"old\r\n"}) as s:
            started(s)
            go_to_line(s, 2)
            s.send(MARK_BEGIN)
            go_to_line(s, 3)
            s.send(MARK_END)
            s.send(WRITE_BLOCK)
            s.wait_for("Save as: " + os.path.realpath(s.work) + "/")
            s.send("OLD.TXT\r")
            s.wait_for("File already exists, Overwrite, Append, New name, or Quit?")
            s.send("n")
            s.wait_for("Save as: " + os.path.realpath(s.work) + "/OLD.TXT")
            s.send("\x7f" * 7 + "NEW.TXT\r")
            s.settle(0.2)
            self.assertEqual(s.read("NEW.TXT"), lines(2, 3))
            self.assertEqual(s.read("OLD.TXT"), b"old\r\n")
            s.send(WRITE_TEXT)
            s.wait_for("Save as:")
            s.send("old.txt\r")  # the existing file, whatever the case
            s.wait_for("File already exists")
            s.send("a")
            s.settle(0.2)
            self.assertEqual(s.read("OLD.TXT"), b"old\r\n" + NUMBERED)
            self.assertNotIn("old.txt", os.listdir(s.work))

    def test_failed_write_says_why_and_editing_goes_on(self):
        with session() as s:
            started(s)
            os.mkdir(s.path("SUB"))
            s.send(WRITE_TEXT)
            s.wait_for("Save as:")
            s.send("SUB\r")
            s.wait_for("Not written:")
            self.assertIn("Is a directory", s.row(STATUS_ROW))
            s.send("x")
            s.send(SAVE)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"x" + NUMBERED)

    def test_writing_says_so_and_writes_what_a_save_would(self):
        # "x" and the empty line the Enter after it opened: a save leaves that
        # line out, and so does writing the text to a file, appended or not.
        with session(text=b"", files={"OLD.TXT": b"old\r\n"}) as s:
            started(s)
            s.send("x\r")
            s.send(WRITE_TEXT)
            s.wait_for("Save as:")
            s.send("OLD.TXT\r")
            s.wait_for("File already exists")
            s.send("a")
            s.wait_for("Written to ")
            self.assertIn("OLD.TXT", s.row(STATUS_ROW))
            self.assertEqual(s.read("OLD.TXT"), b"old\r\nx\r\n")
            s.send("\x05" + MARK_BEGIN + MARK_END + WRITE_BLOCK)  # up to "x": a block of it
            s.wait_for("Save as:")
            s.send("\x7f" * 40 + "NEW.TXT\r")
            s.wait_for("NEW.TXT")
            s.settle(0.2)
            self.assertIn("Written to ", s.row(STATUS_ROW))
            self.assertEqual(s.read("NEW.TXT"), b"x\r\n")

    def test_save_text_of_an_empty_message_makes_an_empty_file(self):
        with session(text=b"") as s:
            started(s)
            s.send(WRITE_TEXT)
            s.wait_for("Save as:")
            s.send("EMPTY.TXT\r")
            s.settle(0.2)
            self.assertEqual(s.read("EMPTY.TXT"), b"")


class InsertFileTest(unittest.TestCase):
    def test_single_match_goes_in_without_the_chooser(self):
        with session(text=lines(1, 2), files={"ONLY.TXT": b"inserted\r\n", "OTHER.DOC": b"x\r\n"}) as s:
            started(s)
            s.key("down")
            s.send(READ_FILE)
            s.wait_for("File Name read in > " + os.path.realpath(s.work) + "/")
            s.send("on*.txt\r")
            started(s)
            self.assertNotIn("Choose a file", s.text())
            self.assertEqual([s.row(r).rstrip() for r in (5, 6, 7)], ["L1", "inserted", "L2"])
            s.send(READ_FILE)
            s.send("NONE*\r")
            s.wait_for("File not found.")

    def test_more_than_80_matches_offers_the_first_80(self):
        files = {"F%02d.TXT" % i: ("file %d\r\n" % i).encode() for i in range(85)}
        with session(text=lines(1), files=files) as s:
            started(s)
            s.send(READ_FILE)
            s.wait_for("File Name read in >")
            s.send("F*\r")
            s.wait_for("Choose a file to insert.")
            s.settle(0.2)
            self.assertEqual(s.row(2)[:40].rstrip(), "F00.TXT             F01.TXT")
            self.assertTrue(s.row(21).startswith("F76.TXT"))
            self.assertNotIn("F80.TXT", s.text())
            s.key("right", "down")  # F05
            s.send("\r")
            started(s)
            self.assertEqual([s.row(r).rstrip() for r in (5, 6)], ["file 5", "L1"])


class ConfinementTest(unittest.TestCase):
    """The caller's names stay in the current directory; the operator's do not."""

    def outside(self, s):
        return os.path.join(s.tmp, "OUTSIDE.TXT")

    def plant(self, s):
        with open(self.outside(s), "wb") as f:
            f.write(b"outside\r\n")
        os.symlink("/etc/passwd", s.path("LINK.TXT"))
        os.symlink(self.outside(s), s.path("LINK2.TXT"))
        os.symlink(os.path.join(s.tmp, "MADE.TXT"), s.path("DANGLE.TXT"))
        os.symlink(s.tmp, s.path("UP"))

    def read_in(self, s, name):
        s.send(READ_FILE)
        s.wait_for("File Name read in >")
        s.send("\x7f" * 80 + name + "\r")
        s.settle(0.2)

    def write_out(self, s, name):
        s.send(WRITE_TEXT)
        s.wait_for("Save as:")
        s.send("\x7f" * 80 + name + "\r")
        s.settle(0.2)

    def test_caller_cannot_leave_the_directory(self):
        with session(text=lines(1)) as s:
            started(s)
            self.plant(s)
            for name in ("/etc/passwd", "../OUTSIDE.TXT", "LINK.TXT", "UP/OUTSIDE.TXT", "/etc/pass*",
                         "../*.TXT"):
                self.read_in(s, name)
                self.assertIn("Not allowed: only files in", s.row(STATUS_ROW), name)
                self.assertEqual(s.row(5).rstrip(), "L1", name)
                self.assertEqual(s.row(6).rstrip(), "", name)
            for name in ("../OUT.TXT", "LINK2.TXT", "DANGLE.TXT", "UP/OUT.TXT",
                         os.path.join(s.tmp, "OUT.TXT")):
                self.write_out(s, name)
                self.assertIn("Not allowed", s.row(STATUS_ROW), name)
            self.assertFalse(os.path.exists(os.path.join(s.tmp, "OUT.TXT")))
            self.assertFalse(os.path.exists(os.path.join(s.tmp, "MADE.TXT")))
            with open(self.outside(s), "rb") as f:
                self.assertEqual(f.read(), b"outside\r\n")
            # A pattern in the directory does not offer the planted links.
            self.read_in(s, "LINK*")
            self.assertIn("Not allowed", s.row(STATUS_ROW))

    def test_insdir_is_the_callers_directory(self):
        with session(text=lines(1), insdir="FILES\\", files={"FILES/A.TXT": b"from files\r\n",
                                                              "B.TXT": b"beside\r\n"}) as s:
            started(s)
            s.send(READ_FILE)
            s.wait_for("File Name read in > FILES/")
            s.send("a.txt\r")
            s.settle(0.2)
            self.assertEqual(s.row(5).rstrip(), "from files")
            self.read_in(s, "B.TXT")  # the current directory is outside it now
            self.assertIn("Not allowed: only files in FILES/ may be used.", s.row(STATUS_ROW))
            s.send(WRITE_TEXT)
            s.wait_for("Save as: FILES/")
            s.send("OUT.TXT\r")
            s.settle(0.2)
            self.assertEqual(s.read("FILES/OUT.TXT"), b"from files\r\nL1\r\n")
            self.write_out(s, "FILES/../OUT.TXT")
            self.assertIn("Not allowed", s.row(STATUS_ROW))
            self.assertFalse(s.exists("OUT.TXT"))

    def test_operator_may_name_any_file(self):
        with session(text=lines(1), local=True) as s:
            started(s)
            self.plant(s)
            self.read_in(s, "/etc/passwd")
            self.assertTrue(s.row(5).startswith("root:"), s.text())
            self.write_out(s, "../OUT.TXT")
            self.assertTrue(os.path.exists(os.path.join(s.tmp, "OUT.TXT")))


if __name__ == "__main__":
    unittest.main()
