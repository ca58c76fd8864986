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
import os
import subprocess
import sys

import pyte

import fixture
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
    return {"moves": moves, "pyte": painted(replay(prefix, moves)) == painted(want)}


def shifted(prefix, before, want, today):
    """For the editor's update `today` from the rows `before` to the screen `want`
    (pyte): {"prefix", "today", kind: {"moves": bytes, "pyte": same screen}}, or None
    when no window row only moved."""
    after = want.display
    changed = [r for r in range(WINDOW_TOP, WINDOW_BOTTOM + 1) if after[r] != before[r]]
    if not changed:
        return None
    n = best_shift(before, after, changed[0])
    if not n:
        return None
    got = {kind: proposal(prefix, want, changed[0], n, kind) for kind, _ in KINDS}
    return dict(got, prefix=prefix, today=today)


def local_model(tmp):
    """A function (prefix, today, [proposals]) -> [same on the editor's local screen
    model], or None when the replay program cannot be built."""
    program = os.path.join(tmp, "local_screen_replay")
    source = os.path.join(fixture.ROOT, "bench", "local_screen_replay.cpp")
    library = os.path.join(fixture.ROOT, "build", "release", "libdarividi_core.a")
    built = subprocess.run(["g++", "-std=c++20", "-O1", "-I", fixture.ROOT, source, library, "-o", program],
                           capture_output=True, text=True)
    if built.returncode != 0:
        print("local_screen_replay: %s" % built.stderr[-2000:], file=sys.stderr)
        return None

    def check(prefix, today, proposals):
        paths = []
        for i, data in enumerate([prefix, today] + proposals):
            paths.append(os.path.join(tmp, "replay.%d" % i))
            with open(paths[-1], "wb") as f:
                f.write(data)
        out = subprocess.run([program] + paths, capture_output=True, text=True, check=True).stdout.split()
        return [word == "same" for word in out]
    return check


KINDS = (("feeds", "scroll region + line feeds (VT100 class)"),
         ("region", "scroll region + delete line (VT100 class)"),
         ("lines", "delete line + insert line (also TERM=ansi)"))


def rows(bench, table, study):
    """study: {case: (our bytes, nano's bytes with TERM=xterm, shifted(...))}."""
    table.section("Redraw study: our update today against the same update with the shifted rows moved by the "
                  "terminal (bytes; each proposal replayed on pyte and on the editor's local screen model)")
    check = local_model(bench.tmp)
    figures, local = [], {}
    for case, (ours, nano, got) in study.items():
        if not got:
            table.add("%s: no row only moved" % case, "—", ours, "—", "", "—", "a row that moved", False)
            continue
        kinds = [k for k, _ in KINDS]
        same_locally = check(got["prefix"], got["today"], [got[k]["moves"] for k in kinds]) if check else \
            [None] * len(kinds)
        for (kind, label), here in zip(KINDS, same_locally):
            size, on_pyte = len(got[kind]["moves"]), got[kind]["pyte"]
            local.setdefault(kind, []).append(here)
            table.add("%s (nano with TERM=xterm sends %d); same screen on pyte: %s, on the local screen model: %s"
                      % (case, nano, yes(on_pyte), yes(here)), label, ours, size, ratio(ours, size), "—",
                      "same screen on both", bool(on_pyte and here))
        figures.append("%s: %d bytes today, %s; nano %d (%.1f s, %.1f s and %.1f s at 2400 bit/s)"
                       % (case.lower(), ours, ", ".join("%d with %s" % (len(got[k]["moves"]), k) for k in kinds),
                          nano, ours / 240, len(got["feeds"]["moves"]) / 240, nano / 240))
    table.note("Redraw study", (
        "Rows that only moved could be moved by the terminal: %s. Each proposal is replayed after everything "
        "the editor wrote before the key into a fresh pyte screen and into the editor's own local screen "
        "model (bench/local_screen_replay.cpp); both must show the same cells, colours included, and cursor "
        "as after the editor's own update. Same on the local screen model: %s. The editor's own update (the "
        "first column) already moves the rows on terminals known to have the abilities, with the "
        "delete-and-insert-line form, which leaves no scroll region set; ANSI terminals get every row drawn."
        % ("; ".join(figures), ", ".join("%s %s" % (k, "/".join(yes(v) for v in vals)) for k, vals in local.items()))))


def yes(value):
    return "not checked" if value is None else ("yes" if value else "no")
