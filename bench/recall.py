#!/usr/bin/python3
"""Suggestion recall on fixed lists of misspellings, beside hunspell.

bench/misspellings.txt pairs common misspellings with the word meant;
bench/joined_and_endings.txt words written as one ("alot": "a lot"),
apostrophes left out and endings joined without their spelling rule. Both spell
checkers are asked for suggestions for every misspelling (darividi-dict
--suggest, hunspell -a) and judged on whether the word meant is among them,
and whether it is listed first; words a checker takes as correct are counted
too (in the pass they would never be questioned). Run alone, it prints the
figures and every pair our checker misses, for each list or the one named:

  /usr/bin/python3 bench/recall.py [LIST]
"""
import os
import sys
import tempfile

import spell_bench
from table import paired, ratio

HERE = os.path.dirname(os.path.abspath(__file__))
LISTS = [os.path.join(HERE, name) for name in ("misspellings.txt", "joined_and_endings.txt")]


def pairs_of_list(path):
    """(misspelling, meant) pairs; what is meant may be several words."""
    with open(path) as f:
        return [tuple(l.split(None, 1)) for l in (l.strip() for l in f) if l and not l.startswith("#")]


def inputs(tmp, pairs):
    paths = {}
    for tool, prefix in (("darividi", ""), ("hunspell", "^")):
        paths[tool] = os.path.join(tmp, "recall." + tool)
        with open(paths[tool], "w") as f:
            f.writelines(prefix + wrong + "\n" for wrong, _ in pairs)
    words = os.path.join(tmp, "recall.words")
    with open(words, "w") as f:
        f.writelines(wrong + "\n" for wrong, _ in pairs)
    return paths, words


def commands(paths):
    return {"darividi": ([spell_bench.TOOL, "--suggest", spell_bench.DICT], paths["darividi"]),
            "hunspell": (["hunspell", "-d", "en_US", "-a"], paths["hunspell"])}


def score(pairs, suggestions, accepted):
    """{"among", "first", "accepted", "per word", "missed": [(wrong, meant, suggestions)]} for one tool."""
    among = first = 0
    missed = []
    for (wrong, meant), got in zip(pairs, suggestions):
        low = [g.lower() for g in got]
        if meant.lower() in low:
            among += 1
            first += low[0] == meant.lower()
        else:
            missed.append((wrong, meant, got))
    return {"among": among, "first": first, "accepted": len(accepted), "missed": missed,
            "per word": sum(map(len, suggestions)) / max(1, len(suggestions))}


def measure(tmp, path):
    pairs = pairs_of_list(path)
    paths, words = inputs(tmp, pairs)
    cmds = commands(paths)
    out = {t: spell_bench.run(*cmd)[1] for t, cmd in cmds.items()}
    got = spell_bench.suggestions(out["darividi"], out["hunspell"])
    if any(len(got[t]) != len(pairs) for t in got):
        raise RuntimeError("an answer for every word expected: %s" % {t: len(v) for t, v in got.items()})
    flagged = {"darividi": spell_bench.run([spell_bench.TOOL, "--check", spell_bench.DICT, words], None)[1],
               "hunspell": spell_bench.run(["hunspell", "-d", "en_US", "-l", words], None)[1]}
    accepted = {t: sorted({w for w, _ in pairs} - set(spell_bench.flagged_words(f))) for t, f in flagged.items()}
    return pairs, cmds, out, {t: score(pairs, got[t], accepted[t]) for t in got}, accepted


def rows(bench, table):
    for path in LISTS:
        list_rows(bench, table, path)


def list_rows(bench, table, path):
    pairs, cmds, out, s, accepted = measure(bench.tmp, path)
    n = len(pairs)
    name = "bench/" + os.path.basename(path)
    ours, theirs = s["darividi"], s["hunspell"]

    def pct(x):
        return "%.1f %% (%d)" % (100 * x / n, x)
    table.section("Suggestions for %d misspellings (%s)" % (n, name))
    for key, label in (("among", "The word meant is among the suggestions"),
                       ("first", "The word meant is listed first")):
        table.add(label, "hunspell -a", pct(ours[key]), pct(theirs[key]), ratio(ours[key], theirs[key]), "—",
                  "≥ hunspell", ours[key] >= theirs[key])
    table.add("Misspellings taken as correct words", "hunspell -l", ours["accepted"], theirs["accepted"], "", "—",
              "≤ hunspell", ours["accepted"] <= theirs["accepted"])
    table.add("Suggestions per misspelling (mean)", "hunspell -a", "%.1f" % ours["per word"],
              "%.1f" % theirs["per word"], ratio(ours["per word"], theirs["per word"]), "—",
              "≤ 30 (one page of the dialogue)", ours["per word"] <= 30)
    runs = {t: spell_bench.runner(*cmds[t], out[t]) for t in cmds}
    p = paired(runs["darividi"], runs["hunspell"], min(bench.pairs, 3))
    table.add_paired("Suggestions for all %d, whole process" % n, "hunspell -a", p, "< 0.1", lambda r: r < 0.1)
    table.note("Suggestion recall, " + name, (
        "Taken as correct by ours: %s. Misspellings whose word meant ours does not suggest (first 25 of %d): %s."
        % (", ".join(accepted["darividi"]) or "none", len(ours["missed"]),
           ", ".join("%s (%s)" % (w, m) for w, m, _ in ours["missed"][:25]) or "none")))


def main():
    for path in sys.argv[1:] or LISTS:
        report(path)


def report(path):
    with tempfile.TemporaryDirectory() as tmp:
        pairs, _, _, s, accepted = measure(tmp, path)
    print(os.path.basename(path))
    for tool, r in s.items():
        print("%-9s among %d of %d, first %d, taken as correct %d, %.1f suggestions a word"
              % (tool, r["among"], len(pairs), r["first"], r["accepted"], r["per word"]))
    print("taken as correct by ours:", " ".join(accepted["darividi"]))
    print("missed by ours:")
    for wrong, meant, got in s["darividi"]["missed"]:
        print("  %s -> %s: %s" % (wrong, meant, ", ".join(got) or "(none)"))


if __name__ == "__main__":
    main()
