"""What a window update would cost if the terminal moved the rows that only shift.

When a line is deleted or the window pages with overlap, most window rows show
what another row showed before. Today every such row is sent again. Two ways
to let the terminal move them instead:

  region   set the scroll region to the window (ESC [ t;b r), delete n lines
           at the first changed row (ESC [ n M), reset the region (ESC [ r);
           needs a VT100-class terminal (xterm has it, TERM=ansi does not)
  lines    delete n lines at the first changed row, then insert n lines
           where the status line has moved up to, which puts it and the
           message line back; needs only delete line and insert line

then the rows still different are drawn (position, text, clear) and the
cursor put back. Each proposal is fed to a fresh terminal model (pyte) after
everything the editor wrote before the key, and counts only when the screen
and the cursor come out exactly as the editor's own update left them.
"""
import pyte

import pty_run
from table import ratio

# The editor's window in the default layout of a 25-row screen (0-based rows).
WINDOW_TOP, WINDOW_BOTTOM = 4, 22


def cup(row, col):
    return "\x1b[%d;%dH" % (row + 1, col + 1)


def best_shift(before, after, first):
    """Rows moved up: the n for which most rows from `first` show the row n below."""
    best, hits = 0, 0
    for n in range(1, WINDOW_BOTTOM - first + 1):
        h = sum(1 for r in range(first, WINDOW_BOTTOM - n + 1)
                if after[r] == before[r + n] and before[r + n].strip())
        if h > hits:
            best, hits = n, h
    return best


def replay(prefix, moves):
    screen = pyte.Screen(pty_run.COLS, pty_run.ROWS)
    stream = pyte.ByteStream(screen)
    stream.feed(prefix)
    stream.feed(moves)
    return screen


def proposal(prefix, after, cursor, first, n, kind):
    if kind == "region":
        moves = "\x1b[%d;%dr" % (first + 1, WINDOW_BOTTOM + 1) + cup(first, 0) + "\x1b[%dM\x1b[r" % n
    else:
        moves = cup(first, 0) + "\x1b[%dM" % n + cup(WINDOW_BOTTOM + 1 - n, 0) + "\x1b[%dL" % n
    moves = moves.encode()
    moved = replay(prefix, moves).display
    for r in range(WINDOW_TOP, WINDOW_BOTTOM + 1):
        if moved[r] != after[r]:
            text = after[r].rstrip()
            moves += (cup(r, 0) + text + ("\x1b[K" if moved[r].rstrip() else "")).encode("latin-1")
    moves += cup(cursor[1], cursor[0]).encode()
    check = replay(prefix, moves)
    same = check.display == after and (check.cursor.x, check.cursor.y) == tuple(cursor)
    return len(moves), same


def shifted(prefix, before, after, cursor):
    """{"region": (bytes, verified), "lines": (...)} for an update from `before` to
    `after`, or None when no window row only moved."""
    changed = [r for r in range(WINDOW_TOP, WINDOW_BOTTOM + 1) if after[r] != before[r]]
    if not changed:
        return None
    n = best_shift(before, after, changed[0])
    if not n:
        return None
    return {kind: proposal(prefix, after, cursor, changed[0], n, kind) for kind in ("region", "lines")}


def rows(table, study):
    """study: {case: (our bytes, nano's bytes with TERM=xterm, shifted(...))}."""
    table.section("Redraw study: our update today against the same update with the shifted rows moved "
                  "by the terminal (bytes; proposals replayed on a terminal model)")
    for case, (ours, nano, got) in study.items():
        if not got:
            table.add("%s: no row only moved" % case, "—", ours, "—")
            continue
        for kind, label in (("region", "scroll region + delete line (VT100 class, not TERM=ansi)"),
                            ("lines", "delete line + insert line")):
            size, same = got[kind]
            table.add("%s (nano with TERM=xterm sends %d)" % (case, nano), label, ours, size,
                      ratio(ours, size), "—", "same screen", same)
    table.note("Redraw study", (
        "Rows that only moved could be moved by the terminal. The proposal rows count the bytes of the "
        "update written that way and are verified by replaying everything the editor wrote before the "
        "key plus the proposal into a fresh terminal model, which must show the same screen and cursor "
        "as the editor's own update. Colour is not part of the model's comparison; the rows here are in "
        "the default colour, so new blank lines (which take the current background) match. The "
        "proposal is not built: the local screen model and the local video device would have to "
        "implement delete line and insert line (and the region) the same way first."))
