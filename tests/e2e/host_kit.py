"""What the host-side whole-program tests share: settings files made from the
shipped DEFAULT.DEF with some values changed, DOS text files, and a run of the
editor that is opened, looked at and left again.
"""
import os
import re
import time

import pexpect

from harness import HOME, ROOT, Session

STANDARD_ARGS = ["MSG.TXT", "79", "25", "200"]
# A LINES value whose entries tell the security levels apart on the screen:
# level 10-19 gets 10 lines, 20-29 gets 20, ..., level 110 and above 4000.
LINES_BY_TENS = "10,20,30,40,50,60,70,80,90,100,-1"


def settings(**values):
    """The shipped DEFAULT.DEF with the named settings changed."""
    with open(os.path.join(HOME, "CONFIG", "DEFAULT.DEF"), encoding="latin-1") as f:
        text = f.read()
    for key, value in values.items():
        text, n = re.subn(r"(?m)^%s:\s*\[[^\]]*\]" % key, "%s: [%s]" % (key, value), text)
        if n != 1:
            raise KeyError(key)
    return text


def dos_text(*lines):
    """A DOS text file: every line ends with CR LF."""
    return b"".join((l if isinstance(l, bytes) else l.encode("latin-1")) + b"\r\n" for l in lines)


def user_record(name=b"", pref_rows=0, pref_layout=0):
    """A 400-byte caller's record with the preferences the tests need."""
    rec = bytearray(400)
    rec[0] = len(name)
    rec[1:1 + len(name)] = name
    rec[266] = pref_layout
    rec[267] = pref_rows
    return bytes(rec)


def record_names(users_tag):
    """The name field of every record of a USER.TAG."""
    out = []
    for i in range(0, len(users_tag) - 399, 400):
        n = users_tag[i]
        out.append(users_tag[i + 1:i + 1 + n].decode("latin-1"))
    return out


def open_editor(args=STANDARD_ARGS, config=None, files=None, home_files=None, env=None,
                rows=25, ready="Max lines:"):
    """Starts the editor and waits until its screen is drawn."""
    def setup(s):
        if config:
            s.configure(config)
        for name, data in (files or {}).items():
            s.write(name, data)
        for name, data in (home_files or {}).items():
            s.write(name, data, where="home")
    s = Session(args=args, rows=rows, env=env, setup=setup)
    try:
        s.wait_for(ready)
        s.settle(0.15)
    except Exception:
        s.close()
        raise
    return s


def leave_unsaved(s):
    """Ends the run with the slash command that aborts; returns the exit code."""
    s.send("/ABT\r")
    return s.wait_exit()


def save_at_once(s):
    """Ends the run with the key that saves without the menu (Ctrl-K X)."""
    s.send("\x0bX")
    return s.wait_exit()


def type_last_line(s, text):
    """Types `text` and Enter on the line after the end of the message."""
    s.send("\x11C" + text + "\r")  # Ctrl-Q C: the line after the last one


def message_line(s):
    return s.row(s.rows)


def wait_until(test, timeout=10.0):
    """Waits until test() is true (files a program or its child writes)."""
    end = time.time() + timeout
    while not test():
        if time.time() > end:
            raise AssertionError("timed out")
        time.sleep(0.05)


def use_shell_script(s, script):
    """Makes `script` (sh text; $W is the work directory) the run's shell:
    SHELL names it and COMSPEC is unset. For a Session's setup."""
    path = os.path.join(s.tmp, "shell.sh")
    with open(path, "w") as f:
        f.write("#!/bin/sh\nW='%s'\n%s\n" % (s.work, script))
    os.chmod(path, 0o755)
    s.env.pop("COMSPEC", None)
    s.env["SHELL"] = path


class ScriptSession(Session):
    """A run of one of the sample host scripts of extras/ in the pty, from the
    work directory, with DARIVIDI naming the copied home's editor (or the one
    given in `env`)."""

    def __init__(self, script, args=(), **kw):
        self.script = os.path.join(ROOT, "extras", script)
        super().__init__(args=args, **kw)

    def start(self):
        self.env.setdefault("DARIVIDI", os.path.join(self.home, "darividi"))
        self.child = pexpect.spawn("/bin/sh", [self.script] + self.args, cwd=self.work, env=self.env,
                                   dimensions=(self.rows, self.cols), timeout=10)
        return self
