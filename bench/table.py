"""The results table, paired timings and the notes written from the same run.

A row is one piece of work done by both programs: what the work is, which
program it is compared with, both figures, their ratio, the warm-ups and a
verdict against the goal the row names. Timed rows come from `paired`: runs
alternate between the two programs (A B A B ...), the ratio is taken within
each pair, and the row shows the median of those ratios with their spread.
"""
import statistics


class WrongResult(Exception):
    """A run did the work wrongly (lost text, other flagged words ...); the row says so.
    `seconds` is the run's time when it was taken all the same."""

    def __init__(self, what, seconds=float("nan")):
        super().__init__(what)
        self.seconds = seconds


class Paired:
    """Seconds of matched runs: a[i] and b[i] ran one after the other."""

    def __init__(self, a, b, warmups, problems):
        self.a, self.b, self.warmups, self.problems = a, b, warmups, problems
        self.ratios = [x / y for x, y in zip(a, b) if y > 0]

    @property
    def ratio(self):
        return statistics.median(self.ratios)

    def ratio_text(self):
        r = self.ratios
        return "%.2f (%.2f–%.2f), %d pairs" % (self.ratio, min(r), max(r), len(r))


def paired(run_a, run_b, pairs, warmups=1):
    """Runs run_a and run_b in turn, `warmups` untimed pairs first. Each returns
    seconds, or raises WrongResult; a wrong result is kept as a problem of the row."""
    problems = []

    def once(run):
        try:
            return run()
        except WrongResult as e:
            problems.append(str(e))
            return e.seconds
    for _ in range(warmups):
        once(run_a)
        once(run_b)
    a, b = [], []
    for _ in range(pairs):
        a.append(once(run_a))
        b.append(once(run_b))
    keep = [(x, y) for x, y in zip(a, b) if x == x and y == y]  # drop pairs with a wrong run
    return Paired([x for x, _ in keep], [y for _, y in keep], warmups, problems)


def median(values):
    return statistics.median(values) if values else float("nan")


def ms(values):
    """Median and min–max of seconds, in ms."""
    if not values:
        return "—"
    v = [x * 1000 for x in values]
    return "%.2f (%.2f–%.2f)" % (statistics.median(v), min(v), max(v))


def plural(n, noun):
    return "%d %s%s" % (n, noun, "" if n == 1 else "s")


def ratio(ours, theirs):
    return "%.2f" % (ours / theirs) if theirs else "—"


class Table:
    HEAD = ("Work", "compared with", "darividi", "peer", "ratio (paired: median (min–max))",
            "warm-ups", "goal", "verdict")

    def __init__(self):
        self.rows = []
        self.notes = []

    def section(self, title):
        self.rows.append(("**%s**" % title,) + ("",) * (len(self.HEAD) - 1))

    def add(self, work, peer, ours, theirs, ratio="", warmups="—", goal="", met=None, problems=()):
        """One row; `met` None means the row has no goal. `problems` are wrong results
        seen in its runs: the verdict is then "wrong result" whatever the figures."""
        if problems:
            verdict = "**wrong result**: %s (%s)" % (problems[0], plural(len(problems), "run"))
        elif met is None:
            verdict = ""
        else:
            verdict = "met" if met else "**missed**"
        self.rows.append((work, peer, str(ours), str(theirs), ratio, str(warmups), goal, verdict))

    def add_paired(self, work, peer, p, goal, met):
        """A timed row from `paired`; `met` is a function of the median paired ratio."""
        self.add(work, peer, ms(p.a), ms(p.b), p.ratio_text() if p.ratios else "—",
                 plural(p.warmups, "pair"), goal, met(p.ratio) if p.ratios else False, p.problems)

    def note(self, title, text):
        """A paragraph for the notes under the table, written from this run's figures."""
        self.notes.append((title, text.strip()))

    def verdicts(self):
        return [r[-1] for r in self.rows if r[-1]]

    def markdown(self):
        lines = ["| " + " | ".join(self.HEAD) + " |", "|" + "---|" * len(self.HEAD)]
        lines += ["| " + " | ".join(cell.replace("|", "\\|") for cell in r) + " |" for r in self.rows]
        return "\n".join(lines)

    def notes_markdown(self):
        return "\n\n".join("### %s\n\n%s" % (t, x) for t, x in self.notes)
