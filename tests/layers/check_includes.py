#!/usr/bin/python3
"""Fails when the program's includes do not follow the layer table.

The table is the one under "## The source tree" in the top-level README.md,
rows of the form

  | rank | `folder/` ... | purpose | may include |

where the last column names the folders (in backticks) a file of the row's
folders may include besides its own, or says "every folder of a lower rank".
Checked:

- the table itself: a folder may only be allowed folders of a lower rank, so
  the picture of folders has no pair that include each other;
- every folder of the tree that holds source files has a row, and holds them
  directly: a folder has one rank, so no sub-folder of it holds source files;
- every include of a source file names its own folder or one its row allows;
- the folder-level picture drawn from the includes themselves has no cycle.

Folders that hold no program source (tests/, bench/, tools/, docs/, data/,
package/, build/) are not checked.

  check_includes.py [SOURCE_DIR]
"""
import os
import re
import sys

ROW = re.compile(r"^\|\s*(\d+)\s*\|(.*?)\|(.*?)\|(.*?)\|\s*$")
FOLDER = re.compile(r"`([a-z_]+)/`")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
EVERY_LOWER = "every folder of a lower rank"
OUTSIDE = {"tests", "bench", "tools", "docs", "data", "package", "build"}
SOURCE = (".h", ".cpp")


def read_table(readme):
    """{folder: (rank, allowed folders or None for every lower one)}"""
    table = {}
    in_section = False
    with open(readme, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                in_section = line.strip() == "## The source tree"
                continue
            m = ROW.match(line) if in_section else None
            if not m:
                continue
            allowed = None if EVERY_LOWER in m.group(4) else set(FOLDER.findall(m.group(4)))
            for folder in FOLDER.findall(m.group(2)):
                table[folder] = (int(m.group(1)), allowed)
    return table


def allowed_of(folder, table):
    rank, allowed = table[folder]
    if allowed is None:
        return {f for f, (r, _) in table.items() if r < rank}
    return allowed


def check_table(table):
    faults = []
    for folder, (rank, allowed) in sorted(table.items()):
        for other in sorted(allowed or ()):
            if other not in table:
                faults.append("README.md: %s/ may include %s/, which has no row" % (folder, other))
            elif table[other][0] >= rank:
                faults.append("README.md: %s/ (rank %d) may include %s/ (rank %d), not of a lower rank"
                              % (folder, rank, other, table[other][0]))
    return faults


def source_files(root):
    """(path relative to root, top folder) of every program source file."""
    for top in sorted(os.listdir(root)):
        if top in OUTSIDE or top.startswith(".") or not os.path.isdir(os.path.join(root, top)):
            continue
        for dirpath, dirnames, names in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(names):
                if name.endswith(SOURCE):
                    yield os.path.relpath(os.path.join(dirpath, name), root), top


def find_cycle(edges):
    """One cycle of the folder graph as a list of folders, or None."""
    state = {}

    def visit(node, path):
        state[node] = 1
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt, path + [nxt])
                if found:
                    return found
        state[node] = 2
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def check(root):
    table = read_table(os.path.join(root, "README.md"))
    if not table:
        return ["README.md: no layer table under '## The source tree'"]
    faults = check_table(table)
    edges = {}
    for path, own in source_files(root):
        if own not in table:
            faults.append("%s: folder %s/ has no row in the layer table" % (path, own))
            continue
        if path.count("/") > 1:
            faults.append("%s: lies in a sub-folder of %s/; a folder has one rank" % (path, own))
        allowed = allowed_of(own, table)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m or "/" not in m.group(1):
                    continue
                target = m.group(1).split("/")[0]
                if target == own:
                    continue
                edges.setdefault(own, set()).add(target)
                if target not in allowed:
                    faults.append("%s:%d: %s/ (rank %d) may not include %s"
                                  % (path, number, own, table[own][0], m.group(1)))
    cycle = find_cycle(edges)
    if cycle:
        faults.append("folders include each other: " + " -> ".join(f + "/" for f in cycle))
    return faults


def run(check, summary):
    """Prints what check(SOURCE_DIR) finds, then `summary` with the count; 1 if anything."""
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(
        os.path.dirname(os.path.abspath(__file__))))
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(summary % len(faults))
        return 1
    return 0


def main():
    return run(check, "%d fault(s) against the layer table; see README.md, 'The source tree'")


if __name__ == "__main__":
    raise SystemExit(main())
