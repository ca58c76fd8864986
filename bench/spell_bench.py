#!/usr/bin/python3
"""The dictionary tool beside hunspell, as whole processes (also runs alone).

  check    - list the misspelled words of a text of about 40,000 words
             (darividi-dict --check against hunspell -l); the two lists are
             compared word by word
  start    - darividi-dict --suggest against hunspell -a with no words:
             start-up and loading the dictionary
(Suggestions are measured by recall.py.)
Runs alternate between the tools in pairs after one warm-up pair.

Uses the laid-out home in build/home (make home) or DARIVIDI_HOME.
"""
import os
import random
import subprocess
import sys
import tempfile
import time

from table import WrongResult, paired

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HOME = os.environ.get("DARIVIDI_HOME", os.path.join(ROOT, "build", "home"))
TOOL = os.path.join(HOME, "darividi-dict")
DICT = os.path.join(HOME, "DICT")
LICENSES = "/usr/share/common-licenses"
TEXT_WORDS = 40000


def prose():
    """Real English prose: the distinct licence texts, repeated to TEXT_WORDS words."""
    seen, words = set(), []
    for name in sorted(os.listdir(LICENSES)):
        path = os.path.realpath(os.path.join(LICENSES, name))
        if path in seen or not os.path.isfile(path):
            continue
        seen.add(path)
        with open(path, encoding="utf-8", errors="replace") as f:
            words += f.read().split()
    return (words * (TEXT_WORDS // len(words) + 1))[:TEXT_WORDS]


def misspell(word, rng):
    """One typing slip: two neighbours swapped, a letter dropped or doubled."""
    i = rng.randrange(len(word) - 1)
    kind = rng.randrange(3)
    if kind == 0:
        return word[:i] + word[i + 1] + word[i] + word[i + 2:]
    if kind == 1:
        return word[:i] + word[i + 1:]
    return word[:i] + word[i] + word[i:]


def slipped_prose():
    """The prose with a typing slip in about 3 % of its longer words."""
    rng = random.Random(1)
    words = prose()
    for i, w in enumerate(words):
        if w.isalpha() and w.isascii() and len(w) > 4 and rng.random() < 0.03:
            words[i] = misspell(w, rng)
    return words


def make_inputs(tmp):
    """The slipped prose, 12 words a line; an empty word list for the start-up runs."""
    words = slipped_prose()
    files = {"text": os.path.join(tmp, "text.txt"), "none": os.path.join(tmp, "none.txt")}
    with open(files["text"], "w") as f:
        for i in range(0, len(words), 12):
            f.write(" ".join(words[i:i + 12]) + "\n")
    open(files["none"], "w").close()
    return files


def commands(files):
    hs = ["hunspell", "-d", "en_US"]
    return {
        ("check", "darividi"): ([TOOL, "--check", DICT, files["text"]], None),
        ("check", "hunspell"): (hs + ["-l", files["text"]], None),
        ("start", "darividi"): ([TOOL, "--suggest", DICT], files["none"]),
        ("start", "hunspell"): (hs + ["-a"], files["none"]),
    }


def run(cmd, stdin_path):
    """(seconds, standard output) of one whole process."""
    with open(stdin_path or os.devnull, "rb") as stdin:
        t = time.perf_counter()
        r = subprocess.run(cmd, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
        return time.perf_counter() - t, r.stdout


def runner(cmd, stdin_path, expect=None):
    """A function for table.paired; when `expect` is given the output must equal it."""
    def once():
        took, out = run(cmd, stdin_path)
        if expect is not None and out != expect:
            raise WrongResult("%s listed other words than its first run" % os.path.basename(cmd[0]), took)
        return took
    return once


def flagged_words(out):
    return [w for w in out.decode("latin-1").split("\n") if w]


def compare(ours, theirs):
    """Distinct words (ignoring case) flagged by both, only by ours, only by the peer."""
    a, b = {w.lower() for w in ours}, {w.lower() for w in theirs}
    return sorted(a & b), sorted(a - b), sorted(b - a)


def suggestions(dv_out, hs_out):
    """{tool: [suggestions per word]} from the two tools' answers, in input order."""
    dv = [[w.strip() for w in l.split(":", 1)[1].split(",") if w.strip()] for l in dv_out.decode().splitlines()]
    hs = []
    for line in hs_out.decode().splitlines():
        if line and line[0] in "&#*+-":  # one answer line per word: & has suggestions after the colon
            hs.append([w.strip() for w in line.split(":", 1)[1].split(",")] if line[0] == "&" else [])
    return {"darividi": dv, "hunspell": hs}


def rows(bench, table):
    for need in (TOOL, os.path.join(DICT, "HASH")):
        if not os.path.exists(need):
            sys.exit(f"missing {need}: run 'make home' first")
    pairs = min(bench.pairs, 9)
    files = make_inputs(bench.tmp)
    cmds = commands(files)
    out = {key: run(*cmd)[1] for key, cmd in cmds.items()}
    table.section("Dictionary alone, whole processes (ms: median (min–max))")
    both, ours, theirs = compare(flagged_words(out[("check", "darividi")]), flagged_words(out[("check", "hunspell")]))
    p = paired(*(runner(*cmds[("check", t)], out[("check", t)]) for t in ("darividi", "hunspell")), pairs)
    table.add_paired("List the misspelled words of %d words of prose (darividi-dict --check); distinct words "
                     "flagged by both %d, only by ours %d, only by hunspell %d"
                     % (TEXT_WORDS, len(both), len(ours), len(theirs)), "hunspell -l", p,
                     "< 0.1", lambda r: r < 0.1)
    p = paired(*(runner(*cmds[("start", t)]) for t in ("darividi", "hunspell")), pairs)
    table.add_paired("Start-up with no words (darividi-dict --suggest)", "hunspell -a", p, "< 0.1", lambda r: r < 0.1)
    table.note("Dictionary alone", (
        "The text is the distinct licence texts of %s repeated to %d words, with a typing slip (two "
        "letters swapped, one dropped or doubled) in about 3 %% of the words longer than 4 letters, 12 "
        "words a line. Words only our dictionary tool flags (first 20 of %d): %s. Words only hunspell "
        "flags (first 20 of %d): %s."
        % (LICENSES, TEXT_WORDS, len(ours), ", ".join(ours[:20]) or "none", len(theirs),
           ", ".join(theirs[:20]) or "none")))


def main():
    import fixture
    from table import Table
    table = Table()
    with tempfile.TemporaryDirectory() as tmp:
        rows(fixture.Bench(tmp), table)
    print(table.markdown())
    print(table.notes_markdown())


if __name__ == "__main__":
    main()
