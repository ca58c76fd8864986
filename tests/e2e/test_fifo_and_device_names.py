"""Names typed for save as, append and insert file that name a FIFO (or a
device) are refused on the status line at once; nothing opens them, so
nothing waits for a writer or reader that never comes."""
import os
import unittest

import test_blocks as blocks

STATUS_ROW = blocks.STATUS_ROW


class SpecialFiles(unittest.TestCase):
    def test_fifo_and_device_names_are_refused_and_editing_goes_on(self):
        with blocks.session(local=True) as s:  # the operator may name /dev/zero
            blocks.started(s)
            os.mkfifo(s.path("PIPE"))
            cases = [
                (blocks.WRITE_TEXT, "Save as:", "PIPE", "Not written: PIPE is not a regular file"),
                (blocks.WRITE_TEXT, "Save as:", "pipe", "Not written: PIPE is not a regular file"),
                (blocks.READ_FILE, "File Name read in >", "PIPE", "Not read: PIPE is not a regular file"),
                (blocks.READ_FILE, "File Name read in >", "/dev/zero",
                 "Not read: /dev/zero is not a regular file"),
                (blocks.WRITE_TEXT, "Save as:", "/dev/null", "Not written: /dev/null is not a regular file"),
            ]
            for keys, prompt, name, refusal in cases:
                with self.subTest(name=name, prompt=prompt):
                    s.send(keys)
                    s.wait_for(prompt)
                    s.send("\x19" + name + "\r")  # Ctrl-Y empties the field first
                    s.wait_for(refusal)
                    s.key("home")  # the refusal stays until a key
                    s.settle(0.1)
            s.send("x")
            s.send(blocks.SAVE)
            self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(s.read("MSG.TXT"), b"x" + blocks.NUMBERED)
            self.assertEqual(sorted(os.listdir(s.work)), ["MSG.TXT", "PIPE"])


if __name__ == "__main__":
    unittest.main()
