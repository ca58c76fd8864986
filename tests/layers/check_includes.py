#!/usr/bin/python3
"""Fails when a source file includes a folder ranked above its own.

The ranks are the table under "## The source tree" in the top-level
README.md, rows of the form "| rank | `folder/` ... | purpose |": a file
belongs to the longest folder of the table its path starts with, and may
include files of its own folder and of folders of a lower rank. Folders that
are not in the table (tests/, bench/, tools/) are not checked.

  check_includes.py [SOURCE_DIR]
"""
import os
import re
import sys

ROW = re.compile(r"^\|\s*(\d+)\s*\|(.*?)\|")
FOLDER = re.compile(r"`([a-z_]+(?:/[a-z_]+)*)/`")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_ranks(readme):
    ranks = {}
    in_section = False
    with open(readme, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                in_section = line.strip() == "## The source tree"
                continue
            m = ROW.match(line) if in_section else None
            if not m:
                continue
            for folder in FOLDER.findall(m.group(2)):
                ranks[folder] = int(m.group(1))
    return ranks


def folder_of(path, ranks):
    parts = path.split("/")[:-1]
    while parts:
        name = "/".join(parts)
        if name in ranks:
            return name
        parts.pop()
    return None


def check(root):
    ranks = read_ranks(os.path.join(root, "README.md"))
    if not ranks:
        return ["README.md: no rank table under '## The source tree'"]
    faults = []
    for top in sorted({f.split("/")[0] for f in ranks}):
        for dirpath, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root)
                own = folder_of(path, ranks)
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = folder_of(m.group(1), ranks)
                        if target is None or target == own or ranks[target] < ranks[own]:
                            continue
                        faults.append("%s:%d: %s (rank %d) includes %s (rank %d)"
                                      % (path, number, own, ranks[own], m.group(1), ranks[target]))
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(
        os.path.dirname(os.path.abspath(__file__))))
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print("%d include(s) point up a layer; see the table in README.md" % len(faults))
        return 1
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
