"""The spell-check pass from the exit menu, driven through the real program.

Each test starts the editor on a message with misspellings, opens the exit
menu, presses C and answers the dialogue; the saved message file, the word
lists in the copied home's DICT directory and the exit code show the result.
"""
import os
import random
import re
import unittest

from harness import Session

ARGS = ["MSG.TXT", "79", "25", "200"]
C = "\x03"


def session(message, configure=None, args=(), rows=25, env=None):
    def setup(s):
        s.write("MSG.TXT", message)
        if configure:
            configure(s)
    s = Session(args=["MSG.TXT", "79", str(rows), "200"] + list(args), rows=rows, setup=setup,
                env=env)
    s.wait_for("Max lines")
    s.settle(0.1)
    return s


def exit_menu(s):
    s.key("esc")
    s.wait_for("[ASRDCT]")
    s.settle(0.1)


def start_pass(s):
    exit_menu(s)
    s.send("C")
    s.wait_for("Spell Checker")


def wait_word(s, word):
    s.wait_for("Word : " + word)
    s.settle(0.1)
    assert s.row(4).strip() == "Word : " + word, s.text()


def suggestion_number(s, word):
    """The number the suggestion list shows for `word`."""
    for text in s.screen.display[8:20]:
        for number, shown in re.findall(r"(\d+)\. (\S+)", text):
            if shown == word:
                return number
    raise AssertionError("%r not offered:\n%s" % (word, s.text()))


def show_suggestions(s):
    """Asks for the suggestions and waits for the choice prompt under them."""
    s.send("S")
    s.wait_for("Your choice:")
    s.settle(0.1)


def choose(s, word):
    """Asks for the suggestions and picks `word`: taken at once."""
    show_suggestions(s)
    s.send(suggestion_number(s, word) + "\r")


def choice_row(s):
    rows = [n for n in range(1, s.rows + 1) if s.row(n).startswith("Your choice:")]
    assert len(rows) == 1, s.text()
    return rows[0]


def save(s):
    exit_menu(s)
    s.send("S")
    return s.wait_exit()


def dict_file(s, name):
    return os.path.join(s.home, "DICT", name)


def cells(s):
    """Every cell of the screen; the terminal's default colours count as the
    white on black they show."""
    def seen(c):
        return c._replace(fg="white" if c.fg == "default" else c.fg,
                          bg="black" if c.bg == "default" else c.bg)
    return [[seen(s.screen.buffer[y][x]) for x in range(s.cols)] for y in range(s.rows)]


def fresh_page_for(first, word, line_number, line):
    """The page a first dialogue shows for `word` of `line`, made from the
    cells of the page `first` a first dialogue showed: its labels, prompt
    and blank rows, its word's and its line's colours."""
    page = [list(row) for row in first]
    blank = first[3][-1]
    for row, text, start in ((3, "Word : " + word, 7), (5, line, 0)):
        shown = first[row][start]
        page[row] = (page[row][:start]
                     + [shown._replace(data=ch) for ch in text[start:]]
                     + [blank] * (len(first[row]) - len(text)))
    label = "Line #%d" % line_number
    page[2] = ([first[2][0]._replace(data=ch) for ch in label[:6]]
               + [first[2][6]._replace(data=ch) for ch in label[6:]]
               + [first[2][-1]] * (len(first[2]) - len(label)))
    return page


class SpellPass(unittest.TestCase):
    def test_each_dialogue_shows_the_page_a_first_one_would(self):
        # A later dialogue sends only what differs from the one before; the
        # caller must see the same page, colours and cursor, as if it were
        # the first: after a long list of suggestions and a correction that
        # moved the line, after an ignore question, after nothing below the
        # prompt, with a shorter word and a shorter line.
        lines = ["brwn fox and a Zorblaxian qwzxv jumps over the lazy dog with its tail",
                 "Qwzx."]
        steps = [("Zorblaxian", 1, lambda s: (s.send("I"), s.wait_for("until you leave"),
                                              s.send("N"))),
                 ("qwzxv", 1, lambda s: s.send("A")),
                 ("Qwzx", 2, lambda s: s.send("Q"))]
        for term in ("xterm", "ansi"):
            with self.subTest(term=term), session("\r\n".join(lines) + "\r\n",
                                                   env={"TERM": term}) as s:
                start_pass(s)
                wait_word(s, "brwn")
                first, first_cursor = cells(s), s.cursor()
                choose(s, "brown")
                shown_line = lines[0].replace("brwn", "brown")
                answer = None
                for word, line_number, next_answer in steps:
                    if answer:
                        answer(s)
                    wait_word(s, word)
                    line = shown_line if line_number == 1 else lines[1]
                    expected = fresh_page_for(first, word, line_number, line)
                    shown = cells(s)
                    for y in range(s.rows):
                        self.assertEqual(shown[y], expected[y], "row %d\n%s" % (y + 1, s.text()))
                    self.assertEqual(s.cursor(), first_cursor)
                    answer = next_answer
                answer(s)
                s.wait_for("Max lines")

    def test_suggestions_lists_and_saved_corrections(self):
        # wrld is coloured 2,2,3,3; the correction world keeps those colours
        # and repeats the last for its extra letter. (teh) tests that the
        # characters around a corrected word stay as they were.
        message = ("Hello " + C + "2wr" + C + "3ld" + C + "0, this is (teh) test\r\n"
                   "Zorblax and Quuxle met Quuxle.\r\n")
        with session(message) as s:
            start_pass(s)
            self.assertEqual(s.row(3).rstrip(), "Line #1")
            wait_word(s, "wrld")
            self.assertEqual(s.row(6).rstrip(), "Hello wrld, this is (teh) test")
            choose(s, "world")
            wait_word(s, "teh")
            self.assertIn("(teh)", s.row(6))
            choose(s, "the")
            wait_word(s, "Zorblax")
            self.assertEqual(s.row(3).rstrip(), "Line #2")
            s.send("A")
            wait_word(s, "Quuxle")
            s.send("I")
            s.wait_for("until you leave the editor")
            s.send("Y")
            # The second Quuxle is on the ignore list now: the pass ends.
            s.wait_for("Max lines")
            s.settle(0.2)
            self.assertIn("Hello world, this is (the) test", s.text())
            with open(dict_file(s, "TEMP.DIC"), "rb") as f:
                self.assertEqual(f.read(), b"Zorblax\r\n")
            # The ignore list is this run's: it lies in the node's directory.
            self.assertTrue(s.exists("IGNORE.DIC"))
            self.assertFalse(os.path.exists(dict_file(s, "IGNORE.DIC")))
            self.assertEqual(save(s), 0)
            saved = s.read("MSG.TXT").split(b"\r\n")
            self.assertEqual(saved[0], b"Hello \x032wo\x033rld\x030, this is (the) test")
            self.assertEqual(saved[1], b"Zorblax and Quuxle met Quuxle.")
            self.assertFalse(s.exists("IGNORE.DIC"))

    def test_personal_list_is_the_callers_own_with_personaldict(self):
        def personal(s):
            path = os.path.join(s.home, "CONFIG", "DEFAULT.DEF")
            with open(path, "rb") as f:
                text = f.read().decode("latin-1")
            text = text.replace("PERSONALDICT: [N]", "PERSONALDICT: [Y]")
            s.configure(text.replace("SETUP: [0]", "SETUP: [3]"))
            # Already in the list with other capitals: never questioned.
            s.write(os.path.join("DICT", "U42.DIC"), b"ZORBLAX\r\n", where="home")
        with session("Zorblax met Quuxle\r\n", configure=personal,
                     args=['/H:"Blue Fox #42"', '/N:"Ann Example"']) as s:
            start_pass(s)
            wait_word(s, "Quuxle")
            s.send("A")
            s.wait_for("Max lines")
            with open(dict_file(s, "U42.DIC"), "rb") as f:
                self.assertEqual(f.read(), b"ZORBLAX\r\nQuuxle\r\n")
            self.assertFalse(os.path.exists(dict_file(s, "TEMP.DIC")))

    def test_typed_spelling_is_examined_again_and_q_stops_on_its_line(self):
        with session("Some text here.\r\nA wrd to fix and Zorblax\r\nlast line\r\n") as s:
            start_pass(s)
            wait_word(s, "wrd")
            show_suggestions(s)
            first = choice_row(s)
            s.send("99\r")          # no such suggestion: asked again, further down
            s.settle(0.2)
            self.assertEqual(choice_row(s), first + 2)
            s.send("wurd\r")        # not a number: offered as typed
            s.wait_for("Replace it with: wurd")
            s.send("Y")
            wait_word(s, "wurd")     # examined again at once
            s.send("E")
            s.wait_for("Edit spelling:")
            s.settle(0.1)
            self.assertEqual(s.row(9).rstrip(), "wurd")
            s.key("bs", "bs", "bs")
            s.send("ord\r")          # the field now holds "word"
            wait_word(s, "Zorblax")
            s.send("Q")
            s.wait_for("Max lines")
            s.settle(0.2)
            # The cursor is left on the quitted word's line.
            self.assertEqual(s.cursor()[1], 6)
            self.assertEqual(save(s), 0)
            self.assertEqual(s.read("MSG.TXT").split(b"\r\n")[1], b"A word to fix and Zorblax")

    def test_space_stops_at_the_next_line_and_puts_the_cursor_back(self):
        with session("Qwzx here\r\nWrdx there\r\nthird line\r\n") as s:
            s.key("down", "down", "right")
            s.settle(0.1)
            start = s.cursor()
            start_pass(s)
            wait_word(s, "Qwzx")
            # The space waits in the input while the ignore question is
            # answered; the pass finds it before the second line.
            s.send("IY ")
            s.wait_for("Max lines")
            s.settle(0.2)
            page = s.raw.decode("latin-1").split("Spell Checker", 1)[1].split("Max lines")[0]
            self.assertIn("Qwzx", page)
            self.assertNotIn("Wrdx", page)
            self.assertEqual(s.cursor(), start)

    def test_thirty_suggestions_fit_above_the_prompt_and_one_is_taken_at_once(self):
        # brwn has 30 suggestions: on 25 rows they take three columns of ten
        # (rows 9 to 18, room to row 19), and the prompt follows them.
        # A number chosen replaces the word without a further question; the
        # check says when it has finished.
        with session("brwn fox\r\n") as s:
            start_pass(s)
            wait_word(s, "brwn")
            show_suggestions(s)
            self.assertRegex(s.row(9), r"^ 1\. brown +11\. \S+ +21\. \S")
            self.assertEqual(s.row(9).index("11."), 26)
            self.assertEqual(s.row(9).index("21."), 52)
            self.assertRegex(s.row(18), r"^10\. \S+ +20\. \S+ +30\. \S")
            self.assertTrue(s.row(7).startswith("Choice [S]>"))
            self.assertEqual(choice_row(s), 21)
            for row in range(1, 26):
                self.assertNotRegex(s.row(row)[26:], r"^3[1-9]\. ")
            s.send("1\r")
            s.wait_for("Max lines")
            s.wait_for("The spelling check is finished.")
            self.assertNotIn("Is that right?", s.raw.decode("latin-1"))
            self.assertEqual(save(s), 0)
            self.assertEqual(s.read("MSG.TXT"), b"brown fox\r\n")

    def test_on_43_rows_the_thirty_take_two_columns(self):
        with session("brwn fox\r\n", rows=43) as s:
            start_pass(s)
            wait_word(s, "brwn")
            show_suggestions(s)
            self.assertRegex(s.row(9), r"^ 1\. brown +16\. \S")
            self.assertEqual(s.row(9).index("16."), 40)
            self.assertRegex(s.row(23), r"^15\. \S+ +30\. \S+\s*$")
            self.assertEqual(choice_row(s), 26)

    def test_word_without_suggestions_says_none_and_the_prompt_names_only_its_keys(self):
        # The notice once read "none1"; the key line offered Space, which the
        # prompt ignores (Space stops only while the pass runs between words).
        with session("a zorbulax here\r\n") as s:
            start_pass(s)
            wait_word(s, "zorbulax")
            self.assertNotIn("Space", s.row(2))
            s.send(" ")
            s.settle(0.2)
            self.assertEqual(s.row(7).rstrip(), "Choice [S]>")
            show_suggestions(s)
            self.assertEqual(s.row(9).rstrip(), "none")

    def test_broken_or_missing_dictionary_is_reported_and_the_session_goes_on(self):
        # Found at start-up (the checker is then unavailable) or gone since:
        # either way the status line says so and the caller is back at the
        # menu with the text, which can still be saved.
        def short_index(s):
            with open(os.path.join(s.home, "DICT", "HASH"), "r+b") as f:
                f.truncate(100)

        def no_dictionary(s):
            os.remove(os.path.join(s.home, "DICT", "HASH"))
            os.remove(os.path.join(s.home, "DICT", "DARIVIDI.DIC"))

        def random_words(s):  # the start sees only HASH: found by the pass
            path = os.path.join(s.home, "DICT", "DARIVIDI.DIC")
            size = os.path.getsize(path)  # the shipped file's size: its index stays inside it
            with open(path, "wb") as f:
                f.write(random.Random(28).randbytes(size))
        cases = [
            (short_index, None, "The dictionary file {home}/DICT/HASH is damaged."),
            (no_dictionary, None, "Cannot open the dictionary file {home}/DICT/HASH."),
            (random_words, None, "The dictionary file {home}/DICT/DARIVIDI.DIC is damaged."),
            (None, "remove", "Cannot open the dictionary file {home}/DICT/HASH."),
        ]
        for configure, later, notice in cases:
            with self.subTest(notice=notice, later=later):
                with session("Hello wrld\r\n", configure=configure) as s:
                    if later:
                        os.remove(os.path.join(s.home, "DICT", "HASH"))
                    exit_menu(s)
                    s.send("C")
                    s.wait_for(notice.format(home=s.home))
                    s.settle(0.1)
                    self.assertTrue(s.child.isalive())
                    self.assertEqual(save(s), 0)
                    self.assertEqual(s.read("MSG.TXT"), b"Hello wrld\r\n")

if __name__ == "__main__":
    unittest.main()
