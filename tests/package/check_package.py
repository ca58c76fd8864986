#!/usr/bin/python3
"""The Debian package as a sysop meets it, on a machine where it may be
installed for real (CI, as root): lintian, dpkg -i, two nodes of the group
darividi, as accounts of their own with umask 022, editing messages with
/usr/bin/darividi through the installed sample script for nodes and each
making and updating the callers' records in turn, neither able to change a
program or the shipped dictionary, the dictionary tool, an upgrade over
itself with an edited DEFAULT.DEF, dpkg -r and dpkg -P.

    tests/package/check_package.py build/release/package/darividi_2.5A_amd64.deb

Leaves nothing behind but what docs/HOSTS.md says a purge leaves (and removes
the two node accounts it made).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pexpect

HOME = "/opt/darividi"
ETC = "/etc/opt/darividi"
STATE = "/var/lib/darividi"
EXAMPLES = "/usr/share/doc/darividi/examples"
NODES = ("dvnode1", "dvnode2")
SAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "sample",
                      "MESSAGE.TXT")



def run(*cmd, check=True, **kw):
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kw)
    if check and p.returncode != 0:
        sys.exit("%s failed (%d):\n%s" % (" ".join(cmd), p.returncode, p.stdout))
    return p


def expect(cond, what):
    if not cond:
        sys.exit("FAILED: " + what)
    print("ok:", what.split("\n")[0])


def tree(*roots):
    """Every path under the roots, the roots included."""
    out = set()
    for root in roots:
        for dirpath, dirs, files in os.walk(root):
            out.add(dirpath)
            out.update(os.path.join(dirpath, n) for n in dirs + files)
    return out


def check_lintian(deb):
    out = run("lintian", "--tag-display-limit", "0", deb, check=False).stdout
    errors = set(re.findall(r"^E: darividi: (\S+)", out, re.M))
    expect(not errors, "lintian reports no errors:\n" + out)


def edit_as(node, nodes, args, keys, ready="Max lines:"):
    """Runs the installed sample script for nodes sharing one home as a node
    account in a pty; it starts darividi from the PATH, /usr/bin. Returns
    (exit code, screen bytes)."""
    # A umask that keeps the group from writing: the editor shares what it
    # makes all the same.
    child = pexpect.spawn(shutil.which("runuser"), ["-u", node, "--", "sh", "-c", 'umask 022; exec "$0" "$@"',
                                                    EXAMPLES + "/host-nodes.sh"] + args,
                          dimensions=(25, 80), timeout=15,
                          env={"TERM": "xterm", "LANG": "C.UTF-8", "PATH": "/usr/bin:/bin",
                               "BBS_NODES": nodes})
    child.expect_exact(ready)
    seen = child.before + child.after
    time.sleep(0.3)
    for k in keys:
        child.send(k)
        time.sleep(0.2)
    child.expect(pexpect.EOF)
    child.close()
    return child.exitstatus, seen + child.before


def check_installed():
    for program in ("darividi", "darividi-dict"):
        real = os.path.realpath("/usr/bin/" + program)
        expect(real == os.path.join(HOME, program), "/usr/bin/%s leads to %s" % (program, real))
    for program in sorted(os.listdir(HOME)):
        path = os.path.join(HOME, program)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            expect("statically linked" in run("file", path).stdout, program + " is statically linked")
    version = run("/usr/bin/darividi", "-V").stdout
    expect(version == "DARIVidi 2.5A\nHome directory: %s/\n" % HOME, "darividi -V: " + version)
    for d in (STATE, STATE + "/CONFIG", STATE + "/DICT"):
        st = os.stat(d)
        expect(st.st_mode & 0o7777 == 0o2775 and st.st_gid == group_id(),
               "%s is 2775 and belongs to the group darividi" % d)
    expect(os.path.realpath(HOME + "/STATE") == STATE, "the home names its state directory")
    for d in (HOME, HOME + "/DICT", ETC, ETC + "/CONFIG"):
        st = os.stat(d)
        expect(st.st_uid == 0 and st.st_gid == 0 and st.st_mode & 0o022 == 0,
               "%s is root's and not writable by the group" % d)
    expect(os.path.exists(STATE + "/CONFIG/DEFAULT.SET") and not os.path.exists(ETC + "/CONFIG/DEFAULT.SET"),
           "the configuration is compiled into the state directory")
    expect(run("man", "-w", "darividi-dict").stdout.strip().startswith("/usr/share/man/man1/"),
           "man finds darividi-dict(1)")


def group_id():
    import grp
    return grp.getgrnam("darividi").gr_gid


def check_sysop_tools():
    """The sysop (root) rewrites a file the home links to /etc/opt."""
    run("sh", "-c", "cd %s && ./darividi-keys KEYNAMES.TXT DARIVIDI.KEY" % HOME)
    expect(os.readlink(HOME + "/DARIVIDI.KEY") == ETC + "/DARIVIDI.KEY",
           "darividi-keys writes through the home's link")


def check_programs_are_safe():
    """No node account can change a program, the help, the shipped
    dictionary or the sysop's files, in place or by replacing them."""
    targets = ["darividi", "darividi-dict", "darividi-keys", "DICT/HASH", "DICT/DARIVIDI.DIC",
               "DARIVIDI.HLP", "DARIVIDI.STR", "CONFIG/DEFAULT.DEF"]
    for node in NODES:
        for name in targets:
            path = os.path.join(HOME, name)
            wrote = run("runuser", "-u", node, "--", "sh", "-c",
                        'printf x >> "$1" || { cp "$1" "$1.new" && mv "$1.new" "$1"; }', "sh", path,
                        check=False)
            expect(wrote.returncode != 0, "%s can neither change nor replace %s" % (node, name))


def check_editing():
    """Two nodes as different users share the home: records, lock, compiled files."""
    with open(SAMPLE, "rb") as f:
        sample = f.read()
    nodes = tempfile.mkdtemp(prefix="dv-pkg-")
    shutil.chown(nodes, "root", "darividi")
    os.chmod(nodes, 0o2775)
    for n, node in enumerate(NODES, 1):
        work = os.path.join(nodes, "node%d" % n)
        os.mkdir(work)
        with open(os.path.join(work, "EDITOR.INF"), "wb") as f:
            f.write(b"Packaged\r\nAll\r\n%d\r\nCaller %d\r\nCaller Number %d\r\n20\r\n" % (n, n, n))
        shutil.copy(SAMPLE, os.path.join(work, "MSG.TXT"))
        for name in (work, os.path.join(work, "MSG.TXT")):
            shutil.chown(name, node, "darividi")
        code, screen = edit_as(node, nodes, [str(n), "MSG.TXT", "79", "25", "200"],
                               ["\x11CTyped on node %d.\r" % n, "\x0bX"])
        expect(code == 0, "node %d saves with exit code 0" % n)
        with open(os.path.join(work, "MSG.TXT"), "rb") as f:
            saved = f.read()
        expect(saved == sample + b"Typed on node %d.\r\n" % n, "node %d saved the exact bytes" % n)
        expect(b"Max lines: 77" in screen, "node %d runs with the sysop's DEFAULT.DEF" % n)
    shutil.rmtree(nodes)
    with open(STATE + "/USER.TAG", "rb") as f:
        users = f.read()
    for name in ("USER.TAG", "INDEX1.TAG", "INDEX2.TAG", "USER.LCK"):
        st = os.stat(os.path.join(STATE, name))
        expect(st.st_mode & 0o060 == 0o060 and st.st_gid == group_id(),
               "%s is the group's to write, whichever node made it" % name)
    # Found again after the upgrade, not added twice.
    expect(users.count(b"Caller Number 1") == 1 and users.count(b"Caller Number 2") == 1,
           "both callers have a record: %d bytes in %s" % (len(users), sorted(os.listdir(STATE))))
    out = run("runuser", "-u", NODES[1], "--", "/usr/bin/darividi-dict", "--check", HOME + "/DICT",
              input="Teh quick brown fox\n").stdout
    expect(out == "Teh\n", "darividi-dict --check finds the one misspelled word: %r" % out)


def edit_default_def():
    path = HOME + "/CONFIG/DEFAULT.DEF"
    with open(path, encoding="latin-1") as f:
        text = f.read()
    text = re.sub(r"(?m)^SETUP: \[0\]", "SETUP: [2]", text)
    text = re.sub(r"(?m)^LINES: \[[^\]]*\]", "LINES: [%s]" % ",".join(["77"] * 11), text)
    # Written by the sysop (root); the group may not.
    denied = run("runuser", "-u", NODES[0], "--", "tee", path, input=text, check=False)
    expect(denied.returncode != 0, "a node account cannot rewrite DEFAULT.DEF")
    run("tee", path, input=text)
    return text


def main(deb):
    check_lintian(deb)
    run("dpkg", "-i", deb)
    try:
        for node in NODES:
            run("useradd", "--system", "--no-create-home", "-G", "darividi", node)
        check_installed()
        check_sysop_tools()
        check_programs_are_safe()
        edited = edit_default_def()
        check_editing()

        run("dpkg", "-i", deb)
        with open(HOME + "/CONFIG/DEFAULT.DEF", encoding="latin-1") as f:
            expect(f.read() == edited, "the upgrade keeps the edited DEFAULT.DEF")
        check_editing()

        with open(STATE + "/DICT/U1.DIC", "wb") as f:
            f.write(b"Darividi\r\n")
        run("dpkg", "-r", "darividi")
        expect(not os.path.lexists("/usr/bin/darividi"), "dpkg -r removes the programs")
        for kept in ("USER.TAG", "INDEX1.TAG", "INDEX2.TAG", "DICT/U1.DIC", "CONFIG/DEFAULT.DEF"):
            where = ETC if kept.startswith("CONFIG") else STATE
            expect(os.path.exists(os.path.join(where, kept)), "dpkg -r keeps " + kept)

        run("dpkg", "-P", "darividi")
        left = tree(HOME, ETC, STATE)
        want = {STATE, STATE + "/USER.TAG", STATE + "/INDEX1.TAG", STATE + "/INDEX2.TAG",
                STATE + "/DICT", STATE + "/DICT/U1.DIC"}
        expect(left == want, "dpkg -P leaves only the callers' records: %s" % sorted(left))
        expect(run("dpkg-statoverride", "--list").stdout.count("darividi") == 0,
               "dpkg -P drops the ownership overrides")
    finally:
        for node in NODES:
            run("userdel", node, check=False)
        run("dpkg", "-P", "darividi", check=False)
        shutil.rmtree(HOME, ignore_errors=True)
        shutil.rmtree(STATE, ignore_errors=True)
    print("package checks passed")


if __name__ == "__main__":
    main(sys.argv[1])
