"""What every measure shares: the tools, the two editors, their homes and inputs.

Both editors run in the same 80x25 pseudo-terminal with the same TERM and
locale, from the same working directory, on the same files.
"""
import os
import re
import shutil
import subprocess
import sys
import textwrap

import spell_bench

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HOME = os.environ.get("DARIVIDI_HOME", os.path.join(ROOT, "build", "home"))
NANO = "/usr/bin/nano"
TIME = "/usr/bin/time"
PACKAGES = {"nano": NANO, "time": TIME, "hunspell": "/usr/bin/hunspell",
            "hunspell-en-us": "/usr/share/hunspell/en_US.dic"}
WIDTH, ROWS, MAX_LINES = 79, 25, 4000
BIG_LINES = 4000
PAIRS = int(os.environ.get("PAIRS", "15"))  # timed pairs of a row


def install_packages():
    """Installs the comparison programs the measures need (Debian packages)."""
    missing = [p for p, path in PACKAGES.items() if not os.path.exists(path)]
    if not missing:
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    print("installing " + " ".join(missing), file=sys.stderr)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True, env=env)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq"] + missing, check=True, env=env)


class Editor:
    """How one editor is started and driven: its command line and its keys."""

    def __init__(self, name, argv, keys):
        self.name, self._argv, self.keys = name, argv, keys

    def argv(self, message, wrap=False):
        return self._argv(message, wrap)


def darividi(home):
    def argv(message, wrap):  # our editor always wraps at the width it is given
        return [os.path.join(home, "darividi"), message, str(WIDTH), str(ROWS), str(MAX_LINES)]
    # Ctrl-Z opens the exit menu without the wait that tells a lone Escape
    # from the start of a key sequence.
    return Editor("darividi", argv, {
        "quit": b"\x1aAY", "discard": b"\x1aAY", "save": b"\x1aS", "delete": b"\x1b[3~", "end": b"\x1b[F",
        "pagedown": b"\x1b[6~", "down": b"\x1b[B", "deleteline": b"\x19", "texttop": b"\x1b[1;5H", "home": b"\x1b[H"})


def nano():
    def argv(message, wrap):
        return [NANO, "--ignorercfiles"] + (["-b", "--fill=%d" % WIDTH] if wrap else []) + [message]
    return Editor("nano", argv, {
        "quit": b"\x18", "discard": b"\x18N", "save": b"\x13\x18", "delete": b"\x1b[3~", "end": b"\x1bOF",
        "pagedown": b"\x1b[6~", "down": b"\x1b[B", "deleteline": b"\x0b", "texttop": b"\x1b[1;5H", "home": b"\x1b[H"})


class Bench:
    """The scratch tree: homes with the idle limits off and on, a work directory, inputs."""

    def __init__(self, tmp):
        for need in ("darividi", "darividi-dict"):
            if not os.path.exists(os.path.join(HOME, need)):
                sys.exit("missing %s in %s: run 'make home' first" % (need, HOME))
        self.tmp = tmp
        self.pairs = PAIRS
        self.work = os.path.join(tmp, "work")
        os.mkdir(self.work)
        self.homes = {"off": self._home("off", 0, 0), "on": self._home("on", 5, 60)}
        self.env = {"TERM": "xterm", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
                    "PATH": "/usr/bin:/bin", "HOME": tmp}
        self.words = [w for w in spell_bench.prose() if w.isascii() and w.isprintable()]
        self.big = self.write("BIG.TXT", self.justified_lines(BIG_LINES))
        # The longest message our editor holds whole: two of MAX_LINES always stay free.
        self.full = self.write("FULL.TXT", self.justified_lines(MAX_LINES - 2))
        self.empty = self.write("EMPTY.TXT", [])
        self.ours = darividi(self.homes["off"])
        self.nano = nano()

    def term(self, name):
        """The environment of both editors with TERM=name."""
        return dict(self.env, TERM=name)

    def _home(self, name, warn, abort):
        home = os.path.join(self.tmp, "home-" + name)
        shutil.copytree(HOME, home, symlinks=True)
        path = os.path.join(home, "CONFIG", "DEFAULT.DEF")
        with open(path, encoding="latin-1") as f:
            text = f.read()
        text = re.sub(r"(?m)^WARNTIME: \[\d+\]", "WARNTIME: [%d]" % warn, text)
        text = re.sub(r"(?m)^ABORTTIME: \[\d+\]", "ABORTTIME: [%d]" % abort, text)
        with open(path, "w", encoding="latin-1") as f:
            f.write(text)
        return home

    def write(self, name, lines):
        path = os.path.join(self.work, name)
        with open(path, "wb") as f:
            f.write(b"".join(l.encode("ascii") + b"\r\n" for l in lines))
        return path

    def copy(self, source, name):
        path = os.path.join(self.work, name)
        shutil.copyfile(source, path)
        return path

    def prose(self, chars):
        """Running prose of exactly `chars` characters, single spaces, no line ends."""
        text, i = "", 0
        while len(text) < chars:
            text += self.words[i % len(self.words)] + " "
            i += 1
        return text[:chars - 1] + "."

    def justified_lines(self, count):
        """`count` lines of prose, each exactly WIDTH characters."""
        lines = textwrap.wrap(self.prose(count * WIDTH * 2), WIDTH)[:count]
        return [justify(l, WIDTH) for l in lines]


def justify(line, width):
    words = line.split()
    if len(words) == 1:
        return line.ljust(width, "-")
    gaps, extra = len(words) - 1, width - sum(map(len, words))
    out = ""
    for i, w in enumerate(words[:-1]):
        out += w + " " * (extra // gaps + (1 if i < extra % gaps else 0))
    return out + words[-1]
