"""Tag lines under a saved message, and the caller's tag line page.

The caller's record is either record 0 of USER.TAG (no drop file, SETUP 0),
written here byte by byte, or found through EDITOR.INF (SETUP 2), which also
gives the destination and the host's flags."""
import os
import time
import unittest

from harness import HOME, Session

ARGS = ["MSG.TXT", "79", "25", "200"]
SAVE_NOW = "\x0bS"   # ^KS: save and go on editing
EXIT_SAVE = "\x0bD"  # ^KD: the exit menu, saving without a question


def shipped_settings():
    with open(os.path.join(HOME, "CONFIG", "DEFAULT.DEF"), "rb") as f:
        return f.read().decode("latin-1")


def settings(**values):
    """The shipped DEFAULT.DEF with some values changed."""
    text = shipped_settings()
    for key, value in values.items():
        start = text.index("\n%s: [" % key) + 1
        end = text.index("]", start)
        text = text[:start] + "%s: [%s" % (key, value) + text[end:]
    return text


def user_record(tags=("", "", ""), mode=0, last=0, name=""):
    rec = bytearray(400)

    def put_text(offset, text, cap):
        data = text.encode("latin-1")[:cap]
        rec[offset] = len(data)
        rec[offset + 1:offset + 1 + len(data)] = data
    put_text(0, name, 20)
    for i, t in enumerate(tags):
        put_text(21 + 81 * i, t, 80)
    rec[264], rec[265] = last, mode
    return bytes(rec)


def record_tags(rec):
    def text(offset):
        return rec[offset + 1:offset + 1 + rec[offset]].decode("latin-1")
    return [text(21 + 81 * i) for i in range(3)], rec[265], rec[264]


def editor_inf(dest="All", flags=None, number=7, name="Ann Able"):
    lines = ["A title", dest, str(number), "Ann", name, "20"]
    if flags is not None:
        lines.append(str(flags))
    return "\r\n".join(lines) + "\r\n"


def wait_raw(s, needle, timeout=5.0):
    """Waits for bytes the program wrote, even if the screen has moved on."""
    end = time.time() + timeout
    while needle not in s.raw:
        if time.time() > end:
            raise AssertionError("%r never written" % needle)
        s.pump(0.05)


class TagTest(unittest.TestCase):
    def session(self, conf, record=None, files=None, args=ARGS):
        def setup(s):
            s.configure(conf)
            if record is not None:
                s.write("USER.TAG", record, where="home")
            for name, data in (files or {}).items():
                where, _, name = name.rpartition(":")
                s.write(name, data, where=where or "work")
        s = Session(args=args, setup=setup)
        self.addCleanup(s.close)
        s.wait_for("Max lines")
        return s

    def save_twice(self, s):
        """Types a line, saves while editing, then saves on the way out."""
        s.send("Hi" + SAVE_NOW)
        wait_raw(s, b"Saving")
        s.settle(0.1)
        first = s.read("MSG.TXT")
        s.send(EXIT_SAVE)
        self.assertEqual(s.wait_exit(), 0)
        return first, s.read("MSG.TXT")

    def test_each_mode_across_two_saves(self):
        conf = settings(DIVIDER="")
        cases = [
            # tags, mode, last, first save's tag, second's, mode and last kept
            (("one", "two", "three"), 0, 0, None, None, 0, 0),
            (("one", "two", "three"), 2, 0, "two", "two", 2, 0),
            (("one", "", "three"), 4, 1, "three", "one", 4, 1),
            (("one", "two", "three"), 6, 2, None, "two", 2, 2),
        ]
        for tags, mode, last, first, second, mode_after, last_after in cases:
            with self.subTest(mode=mode):
                s = self.session(conf, user_record(tags, mode, last))
                saves = self.save_twice(s)
                for got, want in zip(saves, (first, second)):
                    tail = b"" if want is None else b"-----\r\n" + want.encode() + b"\r\n"
                    self.assertEqual(got, b"Hi\r\n" + tail)
                self.assertEqual(record_tags(s.read("USER.TAG", "home")[:400]),
                                 (list(tags), mode_after, last_after))
                s.close()

    def test_random_mode_picks_a_filled_line(self):
        s = self.session(settings(DIVIDER=""), user_record(("one", "", "three"), 5, 0))
        saves = self.save_twice(s)
        _, mode, last = record_tags(s.read("USER.TAG", "home"))
        self.assertEqual(mode, 5)
        self.assertIn(last, (1, 3))
        self.assertEqual(saves[1], b"Hi\r\n-----\r\n" + (b"one", b"", b"three")[last - 1] + b"\r\n")
        for got in saves:
            self.assertIn(got, (b"Hi\r\n-----\r\none\r\n", b"Hi\r\n-----\r\nthree\r\n"))

    def test_bbs_one_layout_of_personal_and_bbs_tags(self):
        ten = "".join("line %d\r\n" % i for i in range(1, 11))
        conf = settings(BBS="1", BBSTAG="N")
        s = self.session(conf, user_record(("a\rb", "", ""), 1),
                         files={"home:BBS1.TAG": ten})
        s.send("Hi" + EXIT_SAVE)
        self.assertEqual(s.wait_exit(), 0)
        bbs = b"".join(b"\x04%cline %d\r\n" % (d, i + 1) for i, d in enumerate(b"8765432111"))
        self.assertEqual(s.read("MSG.TXT"),
                         b"Hi\r\n\x049---\r\n\x049a\r\n\x049b\r\n\r\n" + bbs)

    def test_destination_lists_flags_and_disable_file(self):
        files = {"home:NOPERS.LST": "Local\r\n", "home:BBS1.TAG": "bbs tag\r\n"}
        tagged = b"Hi\r\n-----\r\nmine\r\n"
        bbs = b"\r\nbbs tag\r\n"
        cases = [
            # destination, flags, BBSDISABLE, DISABLE.TAG in the work dir, message file
            ("Local chat", None, "0", False, b"Hi\r\n" + bbs),
            ("the local chat", None, "0", False, tagged + bbs),
            ("All", 1, "0", False, b"Hi\r\n"),
            ("All", 1, "1", False, tagged),
            ("All", None, "2", True, b"Hi\r\n" + bbs),
        ]
        for dest, flags, spared, disable, want in cases:
            with self.subTest(dest=dest, flags=flags, spared=spared):
                run_files = dict(files)
                run_files["EDITOR.INF"] = editor_inf(dest, flags)
                if disable:
                    run_files["DISABLE.TAG"] = ""
                s = self.session(settings(SETUP="2", BBSTAG="N", DIVIDER="",
                                          NOPERSON="NOPERS.LST", BBSDISABLE=spared), files=run_files)
                s.send("Hi")
                self.set_tag_line(s, "mine", mode_steps=1)
                s.send(EXIT_SAVE)
                self.assertEqual(s.wait_exit(), 0)
                self.assertEqual(s.read("MSG.TXT"), want)
                s.close()

    def test_no_tags_on_a_save_with_sy_nor_in_a_tag_file(self):
        conf = settings(BBSTAG="N", DIVIDER="")
        rec = user_record(("mine", "", ""), 1)
        s = self.session(conf, rec, files={"home:BBS1.TAG": "bbs tag\r\n"})
        s.send("Hi\r/SY" + EXIT_SAVE)
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(s.read("MSG.TXT"), b"Hi\r\n\r\nbbs tag\r\n")
        s.close()

        s = self.session(conf, rec, files={"home:BBS1.TAG": "bbs tag\r\n"},
                         args=["bbs7.tag", "79", "25", "200"])
        s.send("A new tag" + EXIT_SAVE)
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(s.read("bbs7.tag"), b"A new tag\r\n")

    def test_caller_says_no_to_the_tag_question(self):
        rec = bytearray(user_record(("mine", "", ""), 4, 0))
        rec[280] = 1  # PrefAskTag
        s = self.session(settings(DIVIDER=""), bytes(rec))
        s.send("Hi" + EXIT_SAVE)
        s.wait_for("Add your tag line")
        s.send("n")
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(s.read("MSG.TXT"), b"Hi\r\n")
        self.assertEqual(record_tags(s.read("USER.TAG", "home"))[2], 1)  # rotation went on

    # --- the tag line page ---------------------------------------------------
    def open_page(self, s):
        s.key("esc")
        s.wait_for("[ASRDCT]")
        s.send("T")
        s.wait_for("(C)hoose mode")

    def left_page(self, s, said):
        """Back in the editor (the exit menu redraws it) after `said`."""
        s.wait_for("Max lines")
        self.assertIn(said, s.raw)

    def set_tag_line(self, s, text, mode_steps):
        """Stores text as tag line 1, moves the mode down mode_steps rows, saves."""
        self.open_page(s)
        s.send("M")
        s.wait_for("end it with Ctrl-Z")
        s.send(text + "\x1a1C" + "\x1b[B" * mode_steps + "\rQ")
        s.wait_for("Save your tag line changes?")
        s.send("Y")
        self.left_page(s, b"Saved.")

    def test_page_erase_modify_mode_and_save(self):
        conf = settings(DIVIDER="")
        s = self.session(conf, user_record(("one", "two", ""), 2))
        s.send("Hi")
        self.open_page(s)
        self.assertEqual(s.row(1).rstrip(), "Tagline number one:")
        self.assertEqual(s.row(5).rstrip(), "two")
        self.assertIn("<- in use", s.row(12))
        s.send("E2")
        s.wait_for("Tagline 2 erased")
        self.assertEqual(s.row(5).rstrip(), "(empty)")
        s.send("M")
        s.wait_for("end it with Ctrl-Z")
        s.send("new\rline\x1a")
        s.wait_for("Keep it as tag line")
        s.send("3")
        s.settle(0.1)
        self.assertTrue(s.row(8).startswith("new"), s.row(8))
        # Up from mode 2 twice, then down three times: mode 3.
        s.send("C\x1b[A\x1b[A\x1b[B\x1b[B\x1b[B\r")
        s.settle(0.1)
        self.assertIn("<- in use", s.row(13))
        self.assertNotIn("<- in use", s.row(12))
        s.send("Q")
        s.wait_for("Save your tag line changes?")
        s.send("y")
        self.left_page(s, b"Saved.")
        tags, mode, last = record_tags(s.read("USER.TAG", "home"))
        self.assertEqual((tags, mode, last), (["one", "", "new\rline"], 3, 3))
        s.key("esc")
        s.wait_for("[ASRDCT]")
        s.send("S")
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(s.read("MSG.TXT"), b"Hi\r\n-----\r\nnew\r\nline\r\n")

    def test_page_undo_and_leaving_without_change(self):
        s = self.session(settings(), user_record(("one", "two", "three"), 1))
        before = s.read("USER.TAG", "home")
        self.open_page(s)
        s.send("E1E2E3")
        s.wait_for("Tagline 3 erased")
        # A modified text dropped with Q leaves everything and the page open.
        s.send("Mxyz\x1aQ")
        s.wait_for("Nothing Saved...")
        # Moving the highlight and leaving with the exit-menu key keeps mode 1.
        s.send("C\x1b[B\x1b[B")
        s.settle(0.1)
        s.send("\x1a")
        s.settle(0.1)
        self.assertIn("<- in use", s.row(11))
        self.assertEqual(s.row(13).rstrip(), "Always tag line three")
        s.send("Q")
        s.wait_for("Save your tag line changes?")
        s.send("n")
        self.left_page(s, b"Not Saved.")
        self.assertEqual(s.read("USER.TAG", "home"), before)
        # Nothing changed this time: no question, nothing written.
        s.key("esc")
        s.wait_for("[ASRDCT]")
        s.send("T")
        s.wait_for("(C)hoose mode")
        self.assertEqual(s.row(2).rstrip(), "one")
        s.send("EQ")
        s.settle(0.2)
        self.assertNotIn("Save your tag line", s.text())
        s.key("esc")
        s.wait_for("[ASRDCT]")
        s.send("A")
        s.send("Y")
        self.assertEqual(s.wait_exit(), 1)
        self.assertEqual(record_tags(s.read("USER.TAG", "home")),
                         (["one", "two", "three"], 1, 0))

    def test_modes_chosen_on_the_page_reach_the_next_saves(self):
        conf = settings(DIVIDER="")
        cases = [
            # tags, mode, rows down to the new mode, the next two saves
            (("", "two", "three"), 0, 4, "three", "two"),  # in turn from the first filled one
            (("one", "two", "three"), 2, 4, None, "two"),  # skip once, back to two
        ]
        for tags, mode, steps, first, second in cases:
            with self.subTest(mode=mode + steps):
                s = self.session(conf, user_record(tags, mode))
                self.open_page(s)
                s.send("C" + "\x1b[B" * steps + "\rQ")
                s.wait_for("Save your tag line changes?")
                s.send("Y")
                self.left_page(s, b"Saved.")
                s.key("esc")
                s.wait_for("[ASRDCT]")
                s.send("R")
                s.settle(0.1)
                saves = self.save_twice(s)
                for got, want in zip(saves, (first, second)):
                    tail = b"" if want is None else b"-----\r\n" + want.encode() + b"\r\n"
                    self.assertEqual(got, b"Hi\r\n" + tail)
                s.close()

    def test_random_mode_with_no_lines_starts_at_one(self):
        s = self.session(settings(), user_record(("", "", ""), 0))
        self.open_page(s)
        s.send("C\x1b[A\x1b[A\rQ")  # up twice from 0: mode 5
        s.wait_for("Save your tag line changes?")
        s.send("Y")
        self.left_page(s, b"Saved.")
        self.assertEqual(record_tags(s.read("USER.TAG", "home")), (["", "", ""], 5, 1))


if __name__ == "__main__":
    unittest.main()
