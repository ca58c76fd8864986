"""String files kept through an upgrade: a file made for an earlier release
(ending at string 146) starts, edits and saves with the editor's own texts for
the strings added since; the compile-all run lists them; a file short of an
older string still ends the start naming it; an index that does not fit its
text is rebuilt; an emptied prompt that must be seen is the built-in one."""
import os
import unittest

from harness import Session, run_plain

HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, "fixtures", "EARLIER.STR"), "rb") as f:
    EARLIER = f.read()  # the string file of the release before (147 lines)


def shipped_lines():
    with open(os.path.join(HERE, "..", "..", "data", "DARIVIDI.STR"), "rb") as f:
        return f.read().split(b"\r\n")[:-1]


def string_file(data):
    def put(s):
        s.write("DARIVIDI.STR", data, where="home")
        os.utime(s.path("DARIVIDI.STR", "home"), None)  # newer than the shipped index
        s.write("MSG.TXT", b"Hello\r\n")
    return put


class StringFiles(unittest.TestCase):
    def edit_and_save(self, s):
        s.wait_for("Max lines:")
        s.send("more ")
        s.key("esc")
        s.wait_for("[ASRDC")
        s.send("s")
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(s.read("MSG.TXT"), b"more Hello\r\n")

    def test_earlier_string_files_start_edit_and_save(self):
        cut = b"".join(line + b"\r\n" for line in shipped_lines()[:147])
        for name, data in (("earlier release", EARLIER), ("shipped file cut at 146", cut)):
            with self.subTest(name), Session(args=["MSG.TXT", "79", "25", "200"],
                                             setup=string_file(data)) as s:
                self.edit_and_save(s)

    def test_earlier_names_still_compile_the_new_key_file(self):
        # An upgrade brings a new DEFAULT.KEY that names commands added since
        # (UNDO, REDO); the kept string file calls them by placeholder names.
        def upgrade(s):
            string_file(EARLIER)(s)
            os.utime(s.path("CONFIG/DEFAULT.KEY", "home"), None)
        with Session(args=["MSG.TXT", "79", "25", "200"], setup=upgrade) as s:
            self.edit_and_save(s)

    def test_file_ending_before_146_names_the_first_missing_string(self):
        data = b"".join(line + b"\r\n" for line in shipped_lines()[:141])
        with Session(args=["MSG.TXT", "79", "25", "200"], setup=string_file(data)) as s:
            self.assertEqual(s.wait_exit(), 1)
            self.assertIn("String 141 is missing from " + s.path("DARIVIDI.STR", "home"), s.text())
            self.assertEqual(s.read("MSG.TXT"), b"Hello\r\n")

    def test_compile_all_lists_the_strings_the_file_lacks(self):
        with Session(args=["-F"], setup=string_file(EARLIER)) as s:
            s.wait_for("(Y/N)")
            s.send("n")
            self.assertEqual(s.wait_exit(), 0)
            out = s.raw.replace(b"\r\r\n", b"\n").replace(b"\r\n", b"\n")
            last = len(shipped_lines()) - 1
            self.assertIn(s.path("DARIVIDI.STR", "home").encode() + b" lacks strings 147-%d;\n" % last +
                          b"the editor's own texts are used in their place.\n\nDone!\n", out)

    def test_damaged_newer_index_is_rebuilt_and_the_run_goes_on(self):
        def damage(s):
            s.write("MSG.TXT", b"Hello\r\n")
            s.write("DARIVIDI.IDX", b"\xff\xff\x10" * 40, where="home")
        with Session(args=["MSG.TXT", "79", "25", "200"], setup=damage) as s:
            self.edit_and_save(s)
            self.assertEqual(len(s.read("DARIVIDI.IDX", "home")), 3 * len(shipped_lines()))

    def test_empty_exit_menu_prompt_is_the_built_in_one(self):
        with Session(args=["MSG.TXT", "79", "25", "200"], setup=string_file(b"\r\n" * 300)) as s:
            s.wait_for("Hello")
            s.key("esc")
            s.wait_for("Exit: (A)bort (S)ave (R)esume")
            s.send("s")
            self.assertEqual(s.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
