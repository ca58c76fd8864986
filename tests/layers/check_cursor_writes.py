#!/usr/bin/python3
"""Fails when a program source outside buffer/ writes the cursor, a block mark
or LastLine of the message buffer itself.

Those fields keep the buffer's rules (the cursor on lines 1..MaxLines, no text
after LastLine) only while buffer/ alone changes them: everything else moves
the cursor with MoveCursorTo or MoveCursorToLine and sets the marks with
SetBlock. A write is an assignment (=, +=, ...) or ++/-- on the field reached
through an object (b.CurLine, ed.B().CurCol, p->BlockEnd), and so is what lets
it be written later: a reference that is not const bound to it, its address,
or a swap or exchange of it.

  check_cursor_writes.py [SOURCE_DIR]
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_includes import run, source_files  # noqa: E402

FIELDS = r"(?:CurLine|CurCol|BlockBegin|BlockEnd|LastLine)"
REACHED = r"[\w\])]\s*(?:\.|->)\s*" + FIELDS + r"\b"
OBJECT = r"[\w.()\[\]>-]*"
WRITE = re.compile(REACHED + r"\s*(?:[-+*/%|&^]?=(?!=)|\+\+|--)|(?:\+\+|--)\s*" + OBJECT + REACHED)
# A way to write the field later: a reference bound to it (not a const one),
# its address, or a swap or exchange of it.
REFERENCE = re.compile(r"(?P<type>[\w:<>]+)\s*&\s*\w+\s*[={(]\s*" + OBJECT + REACHED)
ADDRESS = re.compile(r"(?:^|[(,=\s{])&(?!&)\s*\(?\s*" + OBJECT + REACHED)
SWAP = re.compile(r"\b(?:swap|exchange)\s*\([^;]*" + REACHED)
OWNER = "buffer"


def aliases(code):
    """True when the line lets the field be written through another name."""
    for reference in REFERENCE.finditer(code):
        before = code[:reference.start("type")].split()
        if reference.group("type") != "const" and not (before and before[-1] == "const"):
            return True
    return bool(ADDRESS.search(code) or SWAP.search(code))


def check(root):
    faults = []
    for path, top in source_files(root):
        if top == OWNER:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                code = line.split("//", 1)[0]
                if WRITE.search(code) or aliases(code):
                    faults.append("%s:%d: writes the buffer's cursor, marks or LastLine: %s"
                                  % (path, number, line.strip()))
    return faults


def main():
    return run(check, "%d write(s) outside buffer/; use MoveCursorTo, MoveCursorToLine or SetBlock")


if __name__ == "__main__":
    raise SystemExit(main())
