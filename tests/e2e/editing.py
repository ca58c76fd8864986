"""Starting the editor on a message in a Session, with settings changed for one
test, and leaving it through the exit menu."""
import re

from harness import Session


def start_editor(settings=None, files=None, max_lines=200, env=None, name="MSG.TXT"):
    """A Session on `name` with DEFAULT.DEF changed as `settings` asks
    ({"PREFIX": "JD> "}) and `files` ({name: bytes}) in the work directory.
    Reply requests are off unless asked for, so saving asks nothing."""
    wanted = {"REPLY": "0"}
    wanted.update(settings or {})

    def setup(s):
        path = s.path("CONFIG/DEFAULT.DEF", "home")
        with open(path, encoding="latin-1") as f:
            text = f.read()
        for key, value in wanted.items():
            text, n = re.subn(r"(?m)^%s: \[[^\]]*\]" % re.escape(key),
                              lambda _m: "%s: [%s]" % (key, value), text)
            if n == 0:
                text += "%s: [%s]\n" % (key, value)
        s.configure(text)
        for fname, data in (files or {}).items():
            s.write(fname, data)

    s = Session(args=[name, "79", "25", str(max_lines)], env=env, setup=setup)
    s.wait_for("Max lines")
    s.settle(0.2)
    return s


def save_and_exit(s):
    """Escape, S; returns the exit code."""
    s.key("esc")
    s.wait_for("[ASRD")
    s.send("s")
    return s.wait_exit()


def window_rows(s, first=5, count=4):
    """The editing window's rows (layout 0 starts at row 5), right blanks removed."""
    return [s.row(first + i).rstrip() for i in range(count)]
