"""Undo (Ctrl-U) and redo (Ctrl-K U) across every kind of change, through the
real program: after an undo the window's text and the cursor are exactly as
just before the change, after a redo exactly as just after it; saving keeps
the history; a key file without the two bindings behaves as before."""
import os
import unittest

from editing_session import SAVE_NOW, editor, lines_file, quiet_for
from harness import HOME

UNDO, REDO = "\x15", "\x0bu"
MARK_BEGIN, MARK_END, DELETE_BLOCK, MOVE_BLOCK, COPY_BLOCK = "\x0bb", "\x0bk", "\x0by", "\x0bv", "\x0bc"
READ_FILE, QUOTE, REPLACE, SAVE_GO_ON = "\x0br", "\x0bo", "\x11a", "\x0bs"
TEXT_TOP, LINE_END, UP, DOWN, LEFT = "\x11r", "\x11d", "\x05", "\x18", "\x13"
JUMP, POSITION = "\x11i", "\x11p"
FIRST_ROW, LAST_ROW, STATUS_ROW = 5, 23, 24  # layout 0 on 25 rows


def view(s):
    """The whole text (the window from line 1) and the cursor's column and
    line, read with the column:line readout; the cursor is put back after."""
    s.send(POSITION + POSITION)  # off and on: the readout is drawn afresh
    quiet_for(s, 0.1)
    col, line = (int(n) for n in s.row(STATUS_ROW).split()[0].split(":"))
    if s.cursor()[1] - FIRST_ROW + 1 != line:  # the window does not start at line 1
        s.send(TEXT_TOP)
        quiet_for(s, 0.1)
    rows = [s.row(r).rstrip() for r in range(FIRST_ROW, LAST_ROW + 1)]
    if s.cursor() != (1, FIRST_ROW) or (col, line) == (1, 1):
        return rows, (col, line)
    s.send(JUMP)
    s.wait_for("Jump to which line?")
    s.send("%d\r" % line + "\x04" * (col - 1))
    quiet_for(s, 0.1)
    return rows, (col, line)


def go_to(s, line, col=1):
    s.send(TEXT_TOP + DOWN * (line - 1) + "\x11s" + "\x04" * (col - 1))


class UndoTest(unittest.TestCase):
    def undo_redo(self, s, change, steps=1):
        """Makes the change (keys, or a function sending them); `steps` undos
        take it back exactly, as many redos put it back exactly."""
        before = view(s)
        change(s) if callable(change) else s.send(change)
        after = view(s)
        self.assertNotEqual(before[0], after[0], "the change changed nothing")
        s.send(UNDO * steps)
        self.assertEqual(view(s), before, "undo of %r" % (change,))
        s.send(REDO * steps)
        self.assertEqual(view(s), after, "redo of %r" % (change,))

    def test_every_kind_of_change(self):
        text = ["cat one two three", "cat line two", "line three", "line four",
                "line five", "line six", "/not a command"]
        files = {"PART.TXT": b"inserted one\r\ninserted two\r\n",
                 "QUOTES.TXT": b"From: Ann\r\nTo: Bob\r\nquoted text\r\n"}
        with editor(width=30, message=lines_file(text), files=files) as s:
            s.send(POSITION)
            go_to(s, 1, 18)
            # A run of typed characters, spaces and the wrap included, is one step.
            self.undo_redo(s, " four five six seven eight")
            # Deletions of a character, a word, a line or part of one, and
            # new lines; each is undone again before the next.
            for keys in ("\x7f", "\x07", "\x17", "\x14", "\x19", "\x11y", "\x11h", "\r", "\x0bn"):
                go_to(s, 4, 6)
                self.undo_redo(s, keys)
                s.send(UNDO)
            # Blocks: delete, move and copy of lines 3 and 4.
            go_to(s, 3)
            s.send(MARK_BEGIN + DOWN + MARK_END)
            self.undo_redo(s, DELETE_BLOCK)
            s.send(UNDO)
            go_to(s, 3)
            s.send(MARK_BEGIN + DOWN + MARK_END)
            go_to(s, 1)
            self.undo_redo(s, MOVE_BLOCK)
            go_to(s, 6)
            self.undo_redo(s, COPY_BLOCK)

            def insert_file(s):
                s.send(READ_FILE)
                s.wait_for("File Name read in >")
                s.send("PART.TXT\r")
            go_to(s, 2)
            self.undo_redo(s, insert_file)

            def quote(s):
                s.send(QUOTE)
                s.wait_for("lines available for quoting")
                s.send("n")
                s.wait_for("First line to quote")
                s.send("\r\r")
                s.wait_for("Quote lines")
                s.send("y")
                s.wait_for("Max lines")
            self.undo_redo(s, quote)

            # Replace: one step for each Y, and one for A with all after it.
            def replace(answers):
                def run(s):
                    s.send(REPLACE)
                    s.wait_for("Search for >")
                    s.send("\x19cat\r")
                    s.wait_for("Replace with >")
                    s.send("\x19a cat\r")
                    for answer in answers:
                        s.wait_for("Replace? [YNAQ]")
                        quiet_for(s, 0.1)
                        s.send(answer)
                return run
            go_to(s, 6)  # the last two matches
            self.undo_redo(s, replace("yy"), steps=2)
            go_to(s, 1)
            self.undo_redo(s, replace("a"), steps=1)

            # Slash commands: each with the Enter that ran it is one step.
            go_to(s, 7)
            s.send(LINE_END + "\r/RL")
            self.undo_redo(s, "\r")
            s.send(LINE_END + "\r/CLR")
            self.undo_redo(s, "\r")
            s.send("\r/RD")
            self.undo_redo(s, "\r")

    def test_saving_keeps_the_history_and_the_saved_file_is_the_text(self):
        with editor(message=lines_file(["first"])) as s:
            s.send(POSITION + "\x11d second")
            s.send(SAVE_GO_ON)
            quiet_for(s, 0.3)
            self.assertEqual(s.read("MSG.TXT"), b"first second\r\n")
            s.send(UNDO)
            rows, cursor = view(s)
            self.assertEqual((rows[0], cursor), ("first", (6, 1)))
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"first\r\n")

    def test_a_key_file_without_the_bindings_behaves_as_before(self):
        def without_undo(key_file):
            with open(key_file, encoding="latin-1") as f:
                blocks = f.read().replace("\r\n", "\n").split("\n\n")
            kept = [b for b in blocks if not b.lstrip().startswith((":Undo:", ":Redo:"))]
            return "\r\n".join("\n\n".join(kept).split("\n"))
        with editor(message=lines_file(["text"]), extra_args=["/KEY:OLD"],
                    home_files={os.path.join("CONFIG", "OLD.KEY"): without_undo(
                        os.path.join(HOME, "CONFIG", "DEFAULT.KEY"))}) as s:
            s.send("\x11d!" + UNDO + REDO)
            quiet_for(s, 0.2)
            s.send(SAVE_NOW)
            self.assertEqual(s.wait_exit(), 0)
            # Ctrl-U is typed as a character, and Ctrl-K U is no command.
            self.assertEqual(s.read("MSG.TXT"), b"text!\x15\r\n")


if __name__ == "__main__":
    unittest.main()
