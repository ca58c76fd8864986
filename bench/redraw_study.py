"""What a window update would cost if the terminal moved the rows that only shift.

When a line is deleted or the window pages with overlap, most window rows show
what another row showed before. Today every such row is sent again. Three ways
to let the terminal move them instead:

  feeds    set the scroll region from the first changed row to the window's
           bottom (ESC [ t;b r), n line feeds on its last row, reset the
           region (ESC [ r); needs a scroll region (VT100 class: xterm has
           it, TERM=ansi does not)
  region   the same region, then delete n lines at its top (ESC [ n M)
  lines    delete n lines at the first changed row, then insert n lines
           where the status line has moved up to, which puts it and the
           message line back; needs only delete line and insert line

then the rows still different are drawn (position, text, clear) and the
cursor put back. Each proposal is fed to a fresh terminal model (pyte) after
everything the editor wrote before the key, and counts only when every cell
(character and colours) and the cursor come out exactly as the editor's own
update left them.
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


def painted(screen):
    """Every cell's character and colours, and the cursor."""
    cells = [[(c.data, c.fg, c.bg, c.bold, c.reverse) for c in (screen.buffer[y][x] for x in range(screen.columns))]
             for y in range(screen.lines)]
    return cells, (screen.cursor.x, screen.cursor.y)


def proposal(prefix, want, first, n, kind):
    after = want.display
    if kind == "feeds":
        moves = "\x1b[%d;%dr" % (first + 1, WINDOW_BOTTOM + 1) + cup(WINDOW_BOTTOM, 0) + "\n" * n + "\x1b[r"
    elif kind == "region":
        moves = "\x1b[%d;%dr" % (first + 1, WINDOW_BOTTOM + 1) + cup(first, 0) + "\x1b[%dM\x1b[r" % n
    else:
        moves = cup(first, 0) + "\x1b[%dM" % n + cup(WINDOW_BOTTOM + 1 - n, 0) + "\x1b[%dL" % n
    moves = moves.encode()
    moved = replay(prefix, moves).display
    for r in range(WINDOW_TOP, WINDOW_BOTTOM + 1):
        if moved[r] != after[r]:
            text = after[r].rstrip()
            moves += (cup(r, 0) + text + ("\x1b[K" if moved[r].rstrip() else "")).encode("latin-1")
    moves += cup(want.cursor.y, want.cursor.x).encode()
    return len(moves), painted(replay(prefix, moves)) == painted(want)


def shifted(prefix, before, want):
    """{kind: (bytes, verified)} for an update from the rows `before` to the screen
    `want` (pyte), or None when no window row only moved."""
    after = want.display
    changed = [r for r in range(WINDOW_TOP, WINDOW_BOTTOM + 1) if after[r] != before[r]]
    if not changed:
        return None
    n = best_shift(before, after, changed[0])
    if not n:
        return None
    return {kind: proposal(prefix, want, changed[0], n, kind) for kind, _ in KINDS}


KINDS = (("feeds", "scroll region + line feeds (VT100 class)"),
         ("region", "scroll region + delete line (VT100 class)"),
         ("lines", "delete line + insert line (also TERM=ansi)"))


def rows(table, study):
    """study: {case: (our bytes, nano's bytes with TERM=xterm, shifted(...))}."""
    table.section("Redraw study: our update today against the same update with the shifted rows moved "
                  "by the terminal (bytes; proposals replayed on a terminal model)")
    figures = []
    for case, (ours, nano, got) in study.items():
        if not got:
            table.add("%s: no row only moved" % case, "—", ours, "—", "", "—", "a row that moved", False)
            continue
        for kind, label in KINDS:
            size, same = got[kind]
            table.add("%s (nano with TERM=xterm sends %d)" % (case, nano), label, ours, size,
                      ratio(ours, size), "—", "same screen", same)
        figures.append("%s: %d bytes today, %s; nano %d (%.1f s, %.1f s and %.1f s at 2400 bit/s)"
                       % (case.lower(), ours, ", ".join("%d with %s" % (got[k][0], k) for k, _ in KINDS), nano,
                          ours / 240, got["feeds"][0] / 240, nano / 240))
    table.note("Redraw study", (
        "Rows that only moved could be moved by the terminal: %s. Each proposal is replayed after everything "
        "the editor wrote before the key into a fresh terminal model (pyte), which must show the same screen "
        "and cursor, cell by cell with the colours, as the editor's own update. The proposal is "
        "not built: ANSI terminals without a scroll region (TERM=ansi) need the delete-and-insert-line form, "
        "and the local screen model follows the scroll region and line feeds but has no delete line or "
        "insert line." % "; ".join(figures)))
