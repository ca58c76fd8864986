"""Helpers shared by the whole-program editing, screen and exit-menu tests.

`editor()` starts the editor on MSG.TXT in the work directory with settings
taken from the shipped DEFAULT.DEF and only the named keywords changed, and
waits until the first screen is drawn. The keys below are the DEFAULT.KEY
bindings the tests use; a menu is opened with Ctrl-Z rather than a lone
Escape, which costs the escape wait.
"""
import os
import re

import pexpect

from harness import HOME, Session

MENU = "\x1a"            # ExitMenu without the escape wait
SAVE_NOW = "\x0bX"       # ExitSaveNow
SAVE = "\x0bD"           # ExitSave: the menu prompt, then S at once
ABORT = "\x0bQ"          # ExitAbort
CYCLE_LAYOUT = "\x0bL"
WORD_LEFT = "\x01"
WORD_RIGHT = "\x06"
TEXT_TOP = "\x1b[1;5H"
PAGE_UP = "\x1b[5~"
PAGE_DOWN = "\x1b[6~"
COLOUR = "\x03"          # ColourPrefix: the next key chooses the colour
TOGGLE_INSERT = "\x16"
REDRAW = "\x11L"

MENU_PROMPT = "[ASRDC"
CUP = re.compile(rb"\x1b\[(\d+);(\d+)H")
SGR = re.compile(rb"\x1b\[0m\x1b\[[0-9;]*m")  # one colour change: reset, then the attribute


def settings_text(**changes):
    """The shipped DEFAULT.DEF with the named keywords set to new values."""
    with open(os.path.join(HOME, "CONFIG", "DEFAULT.DEF"), encoding="latin-1") as f:
        text = f.read()
    for key, value in changes.items():
        text, n = re.subn(r"(?m)^%s:\s*\[[^\]]*\]" % key, "%s: [%s]" % (key, value), text)
        if n == 0:
            text += "%s: [%s]\n" % (key, value)
    return text


def lines_file(lines, soft=()):
    """A DOS message file; lines whose index is in `soft` end with the ^A soft-end marker."""
    out = b""
    for i, line in enumerate(lines):
        data = line.encode("latin-1") if isinstance(line, str) else line
        out += data + (b"\x01" if i in soft else b"") + b"\r\n"
    return out


def editor(width=79, rows=25, max_lines=200, message=None, settings=None,
           files=None, home_files=None, extra_args=(), pty_rows=None, env=None):
    """A started Session on MSG.TXT, its first screen drawn."""
    def setup(s):
        s.configure(settings_text(ESCTICKS=100, **(settings or {})))
        if message is not None:
            s.write("MSG.TXT", message)
        for name, data in (files or {}).items():
            s.write(name, data)
        for name, data in (home_files or {}).items():
            s.write(name, data, where="home")
    args = ["MSG.TXT", str(width), str(rows), str(max_lines)] + list(extra_args)
    s = Session(args, rows=pty_rows or rows, setup=setup, env=env)
    s.wait_for("Max lines")
    quiet_for(s, 0.1)
    return s


def quiet_for(s, quiet):
    """Reads until the program has written nothing for `quiet` seconds."""
    while True:
        try:
            data = s.child.read_nonblocking(65536, timeout=quiet)
        except (pexpect.TIMEOUT, pexpect.EOF):
            return
        s.raw += data
        s.stream.feed(data)
        s.answer()


def typed(s, keys, quiet=0.1):
    """Sends keys and returns the bytes the program wrote in answer."""
    start = len(s.raw)
    s.send(keys)
    quiet_for(s, quiet)
    return s.raw[start:]


def window_rows(s, first, count):
    """The rendered rows first..first+count-1, right blanks removed."""
    return [s.row(r).rstrip() for r in range(first, first + count)]


def exit_code_after(s, keys):
    s.send(keys)
    return s.wait_exit()


def user_record(**prefs):
    """A 400-byte caller's record with the given preference bytes."""
    offsets = {"PrefLayout": 266, "PrefRows": 267, "PrefOverwrite": 268,
               "PrefReply": 278, "PrefEscapeWait": 279, "PrefAskTag": 280}
    rec = bytearray(400)
    for name, value in prefs.items():
        rec[offsets[name]] = value
    return bytes(rec)
