#!/usr/bin/python3
"""Spell checker speed beside hunspell (not a test).

Two measures, each as whole processes started the way a user would:
  check    - list the misspelled words of a text of about 40,000 words
             (darividi-dict --check against hunspell -l)
  suggest  - suggestions per misspelled word
             (darividi-dict --suggest against hunspell -a); the time of a run
             with no words (start-up, loading the dictionary) is taken off
             and the rest divided by the number of words.
Runs are interleaved in batches so that both tools see the same machine
state; each figure is the median over the batches, with min and max.

Uses the laid-out home in build/home (make home) or DARIVIDI_HOME.
"""
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HOME = os.environ.get("DARIVIDI_HOME", os.path.join(ROOT, "build", "home"))
TOOL = os.path.join(HOME, "darividi-dict")
DICT = os.path.join(HOME, "DICT")
LICENSES = "/usr/share/common-licenses"
TEXT_WORDS = 40000
SUGGEST_WORDS = 200
BATCHES = int(os.environ.get("BATCHES", "11"))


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


def make_inputs(tmp):
    rng = random.Random(1)
    words = prose()
    slips = []
    for i, w in enumerate(words):
        if w.isalpha() and w.isascii() and len(w) > 4 and rng.random() < 0.03:
            words[i] = misspell(w, rng)
            slips.append(words[i])
    text = os.path.join(tmp, "text.txt")
    with open(text, "w") as f:
        for i in range(0, len(words), 12):
            f.write(" ".join(words[i:i + 12]) + "\n")
    chosen = rng.sample(slips, min(SUGGEST_WORDS, len(slips)))
    files = {"text": text}
    for name, lines in (("slips", chosen), ("none", [])):
        # "^" makes hunspell -a take the rest of the line as text, never as a command.
        for tool, prefix in (("dv", ""), ("hs", "^")):
            path = os.path.join(tmp, f"{name}.{tool}")
            with open(path, "w") as f:
                f.writelines(prefix + w + "\n" for w in lines)
            files[f"{name}.{tool}"] = path
    return files, len(chosen)


def commands(files):
    hs = ["hunspell", "-d", "en_US"]
    return {
        ("check", "darividi"): ([TOOL, "--check", DICT, files["text"]], None),
        ("check", "hunspell"): (hs + ["-l", files["text"]], None),
        ("suggest", "darividi"): ([TOOL, "--suggest", DICT], files["slips.dv"]),
        ("suggest", "hunspell"): (hs + ["-a"], files["slips.hs"]),
        ("start", "darividi"): ([TOOL, "--suggest", DICT], files["none.dv"]),
        ("start", "hunspell"): (hs + ["-a"], files["none.hs"]),
    }


def run(cmd, stdin_path, capture=False):
    with open(stdin_path or os.devnull, "rb") as stdin:
        t = time.perf_counter()
        r = subprocess.run(cmd, stdin=stdin, stdout=subprocess.PIPE if capture else subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
        return time.perf_counter() - t, r.stdout


def summary(values, unit, scale):
    v = [x * scale for x in values]
    return f"median {statistics.median(v):8.2f} {unit}  (min {min(v):.2f}, max {max(v):.2f})"


def measure(batches=BATCHES):
    """{"flagged": {tool: n}, "check": {tool: [s]}, "suggest": {tool: [s per word]},
    "start": {tool: [s]}, "words": TEXT_WORDS, "slips": n, "batches": batches}."""
    for need in (TOOL, os.path.join(DICT, "HASH")):
        if not os.path.exists(need):
            sys.exit(f"missing {need}: run 'make home' first")
    if not shutil.which("hunspell"):
        sys.exit("hunspell is not installed (Debian packages hunspell, hunspell-en-us)")
    with tempfile.TemporaryDirectory() as tmp:
        files, slips = make_inputs(tmp)
        cmds = commands(files)
        flagged = {t: run(*cmds[("check", t)], capture=True)[1].count(b"\n") for t in ("darividi", "hunspell")}
        times = {key: [] for key in cmds}
        keys = list(cmds)
        for batch in range(batches):
            order = keys[batch % len(keys):] + keys[:batch % len(keys)]
            for key in order:
                times[key].append(run(*cmds[key])[0])
    tools = ("darividi", "hunspell")
    return {
        "flagged": flagged, "words": TEXT_WORDS, "slips": slips, "batches": batches,
        "check": {t: times[("check", t)] for t in tools},
        "start": {t: times[("start", t)] for t in tools},
        "suggest": {t: [(s - z) / slips for s, z in zip(times[("suggest", t)], times[("start", t)])]
                    for t in tools},
    }


def main():
    m = measure()
    print(f"check: {TEXT_WORDS} words of text, whole process "
          f"(misspelled words listed: darividi {m['flagged']['darividi']}, hunspell {m['flagged']['hunspell']})")
    for tool in ("darividi", "hunspell"):
        print(f"  {tool:9} {summary(m['check'][tool], 'ms', 1000)}")
    print(f"suggest: {m['slips']} misspelled words, time per word after start-up")
    for tool in ("darividi", "hunspell"):
        print(f"  {tool:9} {summary(m['suggest'][tool], 'ms', 1000)}   "
              f"start-up {summary(m['start'][tool], 'ms', 1000)}")
    print(f"{m['batches']} interleaved batches")


if __name__ == "__main__":
    main()
