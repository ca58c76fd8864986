"""The caller's terminal of the whole-program tests moves rows and cells as
a real terminal does, so that a screen compared after the editor's line and
character moves shows what a caller would see."""
import unittest

import pyte

from harness import AnsweringScreen

ROWS = 6


def shown(data, cols=10):
    screen = AnsweringScreen(cols, ROWS, answers=False)
    pyte.ByteStream(screen).feed(data)
    return [row.rstrip() for row in screen.display]


class TerminalModel(unittest.TestCase):
    def test_rows_and_cells_move_as_a_terminal_moves_them(self):
        cases = [
            # Rows 5 and 6 were deleted away, so nothing is written there:
            # a later delete above brings up blank rows, not the old text.
            ("line delete over rows left blank",
             b"\x1b[1;1Ha\x1b[2;1Hb\x1b[3;1Hc\x1b[4;1Hd\x1b[5;1He\x1b[6;1Hf"
             b"\x1b[5;1H\x1b[2M\x1b[2;1H\x1b[2M",
             ["a", "d", "", "", "", ""]),
            ("line delete of the last rows", b"\x1b[1;1Ha\x1b[6;1Hf\x1b[6;1H\x1b[M", ["a", "", "", "", "", ""]),
            ("line insert", b"\x1b[1;1Ha\x1b[2;1Hb\x1b[2;1H\x1b[L", ["a", "", "b", "", "", ""]),
            # The j pushed off the row by the insert is gone for good.
            ("character insert, then delete", b"abcdefghij\x1b[1;1H\x1b[@\x1b[P", ["abcdefghi"]),
            ("character insert of two", b"abcdefghij\x1b[1;3H\x1b[2@", ["ab  cdefgh"]),
        ]
        for name, data, want in cases:
            with self.subTest(name):
                self.assertEqual(shown(data)[:len(want)], want)


if __name__ == "__main__":
    unittest.main()
