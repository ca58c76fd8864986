"""Chat between the operator at the console and a caller on the serial line.

The operator opens it with the shipped CHATKEY (left Shift + Alt), which a
terminal emulator sends as a modified cursor key: Shift+Alt+Up. Both screens
show the chat; afterwards both show the editor screen exactly as before.
"""
import re
import unittest

from caller_line import CallerRun

CHAT_KEY = "\x1b[1;4A"
F10 = "\x1b[21~"
TITLE = "Chat with the system operator"
SAVE_NOW = "\x0bX"


def screens(run):
    """Both screens, the header's clock left out."""
    return tuple(re.sub(r"\d+:\d\d:\d\d [AP]M", "(time)", s.text()) for s in (run.local, run.caller))


def both_rows(run, row):
    return run.local.row(row).rstrip(), run.caller.row(row).rstrip()


def open_chat(run, mark="Chat mode:"):
    run.local.send(CHAT_KEY)
    run.wait_for(mark)
    run.wait_for(mark, local=True)
    run.settle(0.1)


class SplitChat(unittest.TestCase):
    def check_rows(self, run, want):
        run.settle(0.2)
        for row, text in want.items():
            self.assertEqual(both_rows(run, row), (text, text), "row %d" % row)

    def test_both_halves_on_25_rows_and_only_the_operator_ends_it(self):
        with CallerRun("serial", files={"MSG.TXT": b"Dear sysop,\r\n"}) as run:
            run.send("\x1b[Bhelp")
            run.wait_for("help")
            run.settle(0.2)
            before = screens(run)
            open_chat(run)
            separator = run.caller.row(11).rstrip()
            half = "=" * ((79 - len(TITLE)) // 2)  # the line width is 79
            self.assertEqual(separator, half + TITLE + half)
            self.assertEqual(both_rows(run, 11), (separator, separator))
            run.local.send("hello there\rsecond row")
            run.send("hi back\x7f\x7fK\rnext")
            self.check_rows(run, {2: "hello there", 3: "second row", 13: "hi baK", 14: "next"})
            # The caller's Esc changes nothing; neither do the editing keys
            # at column 1.
            run.send("\r\x1b\x08\x17\x18")
            run.local.send("\x17")  # the word before the cursor
            self.check_rows(run, {1: "Chat mode:", 3: "second", 15: ""})
            self.assertIn("Chat mode:", run.caller.text())
            # A word past the width moves to the next row; one longer than a
            # whole row breaks at width - 1.
            run.local.send("\x18" + "w" * 70 + " tail" + "x" * 20)
            self.check_rows(run, {3: "w" * 70, 4: "tail" + "x" * 20})
            run.send("y" * 80)
            self.check_rows(run, {15: "y" * 78, 16: "yy"})

            # The chat key pressed inside the chat does not open it again after.
            run.local.send(CHAT_KEY + "\x1b")
            run.wait_for("Max lines", local=True)
            run.settle(0.3)
            self.assertEqual(screens(run), before)
            run.send("!" + SAVE_NOW)
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.read("MSG.TXT"), b"Dear sysop,\r\nhelp!\r\n")

    def test_each_half_scrolls_its_last_four_rows_to_its_top(self):
        for rows, mid in ((25, 12), (50, 25)):
            with self.subTest(rows=rows), CallerRun(
                    "serial", rows=rows, caller_rows=rows, args=["MSG.TXT", "79", str(rows), "200"]) as run:
                open_chat(run)
                self.assertTrue(run.caller.row(mid - 1).startswith("===="))
                op_rows = mid - 3  # rows 2 to mid - 2
                run.local.send("\r".join("op%d" % i for i in range(1, op_rows + 2)))
                caller_first = mid + 1
                caller_rows = (rows - 1 if rows < 27 else rows) - 2 - caller_first + 1
                run.send("\r".join("c%d" % i for i in range(1, caller_rows + 2)))
                self.check_rows(run, {
                    1: "op%d" % (op_rows - 3), 4: "op%d" % op_rows, 5: "op%d" % (op_rows + 1), 6: "",
                    mid: "c%d" % (caller_rows - 3), mid + 3: "c%d" % caller_rows,
                    mid + 4: "c%d" % (caller_rows + 1), mid + 5: ""})
                run.local.send(F10)
                run.wait_for("Max lines", local=True)


    def test_a_chat_opened_at_the_exit_menu_gives_both_screens_the_menu_back(self):
        with CallerRun("serial", files={"MSG.TXT": b"Dear sysop,\r\n"}) as run:
            run.send("\x1a")  # Ctrl-Z: the exit menu, waiting for its key
            run.wait_for("[ASRDCT]")
            run.wait_for("[ASRDCT]", local=True)
            run.settle(0.2)
            before = screens(run) + (run.local.cursor(), run.caller.screen.cursor.x)
            open_chat(run)
            run.local.send("\x1b")
            run.wait_for("[ASRDCT]", local=True)
            run.wait_for("[ASRDCT]")
            run.settle(0.3)
            self.assertEqual(screens(run) + (run.local.cursor(), run.caller.screen.cursor.x), before)
            run.send("S")  # the menu still takes its key: save
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.read("MSG.TXT"), b"Dear sysop,\r\n")


class LineChat(unittest.TestCase):
    def test_every_key_echoed_and_a_lone_escape_from_either_side_ends_it(self):
        for ender in ("caller", "operator"):
            with self.subTest(ender=ender), CallerRun(
                    "serial", settings={"CHATMODE": 1}, files={"MSG.TXT": b"kept\r\n"}) as run:
                run.settle(0.2)
                before = screens(run)
                open_chat(run, "Chat Mode:")
                run.local.send("from the sysop\r")
                run.settle(0.2)
                run.send("and the callerx\x7f\r\x1b[A")  # a cursor key does nothing
                self.check(run)
                (run.send if ender == "caller" else run.local.send)("\x1b")
                run.wait_for("Max lines", local=True)
                run.settle(0.3)
                self.assertEqual(screens(run), before)

    def check(self, run):
        run.settle(0.3)
        for screen in (run.local, run.caller):
            self.assertEqual([screen.row(n).rstrip() for n in (1, 2, 3, 4)],
                             ["Chat Mode:", "from the sysop", "and the caller", ""])


if __name__ == "__main__":
    unittest.main()
