"""The start-up's question for the caller's character set (DARIVIDI_CHARSET
auto on the caller's standard streams): time from the start to the complete
first screen of an empty message, and the bytes until then, with the
terminal answering the cursor position query as a UTF-8 terminal does, and
with a terminal that does not answer (the editor then waits out its half
second and goes on in CP437). nano, which asks nothing, is the peer.
"""
import fixture
import pty_run
from process_cost import FirstScreen
from table import median, ms, paired


def first_screen(bench, editor, screen, answers, sizes):
    """A function for table.paired: seconds from the start to the first screen;
    the bytes until then go to `sizes`."""
    def run():
        path = bench.copy(bench.empty, "M.TXT")
        with pty_run.Program(editor.argv(path), bench.env, answers=answers) as p:
            at = p.read_until(screen)
            if at is None:
                raise RuntimeError("%s: no first screen" % editor.name)
            took = at - p.started
            sizes.append(len(p.out))
            p.send(editor.keys["quit"])
            if p.wait_exit() is None:
                raise RuntimeError("%s did not quit" % editor.name)
        return took
    return run


def rows(bench, table):
    table.section("Start-up with the character-set question, empty message (ms to the first screen: "
                  "median (min–max))")
    nano = FirstScreen(bench, bench.nano, bench.empty)
    # The screen is the same either way (an empty message is plain ASCII): the
    # answered run's calibration tells when it is complete, also after the wait.
    ours = FirstScreen(bench, bench.ours, bench.empty)
    sizes = {True: [], False: [], "nano": []}
    answered = paired(first_screen(bench, bench.ours, ours, True, sizes[True]),
                      first_screen(bench, bench.nano, nano, True, sizes["nano"]), bench.pairs)
    table.add_paired("First screen, question answered", "nano", answered, "≤ 2", lambda r: r <= 2)
    unanswered = paired(first_screen(bench, bench.ours, ours, False, sizes[False]),
                        first_screen(bench, bench.nano, nano, False, sizes["nano"]), bench.pairs)
    waited = median(unanswered.a)
    table.add("First screen, question unanswered", "nano", ms(unanswered.a), ms(unanswered.b),
              unanswered.ratio_text(), "%d pair" % unanswered.warmups, "< 600 ms", waited < 0.6,
              unanswered.problems)
    table.add("First screen bytes, answered / unanswered", "nano",
              "%d / %d" % (median(sizes[True]), median(sizes[False])), int(median(sizes["nano"])))
    table.note("Start-up with the character-set question", (
        "The editor writes one two-byte UTF-8 character at the top left and asks for the cursor "
        "position before its first screen; the pty of the run answers at once as a UTF-8 terminal "
        "(first row) or not at all (second row), when the editor waits its half second for the "
        "answer and goes on in CP437. Answered, the first screen comes %.1f ms after the start "
        "(nano: %.1f ms); unanswered after %.0f ms. The question and its clearing are %d bytes of "
        "the first screen's %d." % (median(answered.a) * 1000, median(answered.b) * 1000,
                                   waited * 1000, len(PROBE), median(sizes[True]))))


PROBE = b"\x1b[1;1H\xc3\xa9\x1b[6n\x1b[1;1H\x1b[K"
