#!/usr/bin/python3
"""The cursor-writes check on lines of its own: each line is put alone into a
screen/ source of a scratch tree; the check must report it or stay quiet."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_cursor_writes import check  # noqa: E402

WRITES = [
    "b.CurLine = 3;",
    "ed.B().CurCol += 2;",
    "b . CurLine=1;",
    "(*p).LastLine = 0;",
    "b.CurCol ++;",
    "--p->BlockEnd;",
    # a reference or an address that lets the field be written later
    "int& col = b.CurCol;",
    "int &line = ed.B().CurLine;",
    "auto& end = p->BlockEnd;",
    "void Lend(int n, const Editor& ed) { int& col = ed.B().CurCol; }",
    "Store(&b.CurCol);",
    "int* at = &(b.LastLine);",
    "std::swap(b.BlockBegin, b.BlockEnd);",
    "int old = std::exchange(b.LastLine, 0);",
]
READS = [
    "int col = b.CurCol;",
    "const int& col = b.CurCol;",
    "const auto& last = b.LastLine;",
    "int const& col = b.CurCol;",
    "if (a && b.CurLine == 3) return;",
    "b.MoveCursorTo(b.CurLine + 1, b.CurCol);",
    "x = b.BlockEnd - b.BlockBegin;",
    "// b.CurLine = 3;",
    "Draw(b.CurLine != top);",
]


def faults_for(line):
    with tempfile.TemporaryDirectory() as root:
        os.mkdir(os.path.join(root, "screen"))
        with open(os.path.join(root, "screen", "probe.cpp"), "w") as f:
            f.write("void Probe() {\n  %s\n}\n" % line)
        return check(root)


class CursorWritesCheck(unittest.TestCase):
    def test_writes_and_aliases_are_reported(self):
        for line in WRITES:
            with self.subTest(line=line):
                self.assertEqual(len(faults_for(line)), 1)

    def test_reads_pass(self):
        for line in READS:
            with self.subTest(line=line):
                self.assertEqual(faults_for(line), [])

    def test_buffer_itself_may_write(self):
        with tempfile.TemporaryDirectory() as root:
            os.mkdir(os.path.join(root, "buffer"))
            with open(os.path.join(root, "buffer", "cursor.cpp"), "w") as f:
                f.write("void M() { b.CurLine = 3; int& c = b.CurCol; }\n")
            self.assertEqual(check(root), [])


if __name__ == "__main__":
    unittest.main()
