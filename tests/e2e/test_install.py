"""What an installed home offers a sysop beyond the editor itself: the manual
pages (well-formed, installed beside the programs, naming every environment
variable the program reads), the sample host scripts (each run by a test) and
the version request through a link, as /usr/bin/darividi is one.
"""
import glob
import os
import re
import subprocess
import tempfile
import unittest

from harness import HOME, ROOT

PAGES = ("darividi.1", "darividi-dict.1", "darividi-keys.1")
# Read by the test builds only, never by an installed editor.
TEST_ONLY_VARIABLES = {"DARIVIDI_TTY_SELFTEST"}


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                          env=dict(os.environ, MANWIDTH="80", LANG="C.UTF-8"), **kw)


def section(page_text, name):
    """The text of one .SH section of a manual page source."""
    m = re.search(r"^\.SH %s\n(.*?)(?=^\.SH |\Z)" % re.escape(name), page_text, re.M | re.S)
    return m.group(1) if m else ""


class ManualPages(unittest.TestCase):
    def test_pages_are_clean_and_installed_in_the_home(self):
        for page in PAGES:
            with self.subTest(page=page):
                source = os.path.join(ROOT, "docs", page)
                groff = run(["groff", "-ww", "-z", "-man", source])
                self.assertEqual((groff.returncode, groff.stderr), (0, ""))
                man = run(["man", "-l", source])
                self.assertEqual((man.returncode, man.stderr), (0, ""))
                for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS",
                                "EXAMPLES", "FILES", "SEE ALSO"):
                    self.assertIn("\n" + heading + "\n", man.stdout)
                with open(source, "rb") as a, open(os.path.join(HOME, "man", "man1", page), "rb") as b:
                    self.assertEqual(a.read(), b.read())

    def test_every_environment_variable_read_is_documented_and_no_other(self):
        # The program's own variables, as the string literals that name them.
        read = set()
        for src in glob.glob(os.path.join(ROOT, "*", "**", "*.[ch]*"), recursive=True):
            if os.sep + "tests" + os.sep in src or os.sep + "build" + os.sep in src:
                continue
            with open(src, encoding="latin-1") as f:
                read |= set(re.findall(r'"(DARIVIDI_[A-Z_]+|ZIRK_FP|COMSPEC|SHELL)"', f.read()))
        with open(os.path.join(ROOT, "docs", "darividi.1")) as f:
            env = section(f.read(), "ENVIRONMENT")
        documented = set(re.findall(r"\b(?:DARIVIDI_[A-Z_]+|ZIRK_FP|COMSPEC|SHELL)\b", env))
        self.assertEqual(read - TEST_ONLY_VARIABLES, documented,
                         "docs/darividi.1, ENVIRONMENT: document every variable the program reads")


class SampleScripts(unittest.TestCase):
    def test_every_sample_script_is_run_by_a_test(self):
        tests = ""
        for path in glob.glob(os.path.join(ROOT, "tests", "e2e", "test_*.py")):
            with open(path) as f:
                tests += f.read()
        for script in glob.glob(os.path.join(ROOT, "extras", "*.sh")):
            self.assertIn('"%s"' % os.path.basename(script), tests)


class VersionRequest(unittest.TestCase):
    def test_version_through_a_link_names_the_real_home(self):
        with tempfile.TemporaryDirectory() as bin_dir:
            link = os.path.join(bin_dir, "darividi")
            os.symlink(os.path.join(HOME, "darividi"), link)
            for switch in ("-V", "/v", "--version"):
                with self.subTest(switch=switch):
                    p = run([link, switch], cwd=bin_dir)
                    self.assertEqual(p.returncode, 0)
                    self.assertEqual(p.stdout, "DARIVidi 2.5A\nHome directory: %s/\n"
                                     % os.path.realpath(HOME))

    def test_manual_pages_and_package_name_the_version_the_program_shows(self):
        version = run([os.path.join(HOME, "darividi"), "-V"]).stdout.split("\n")[0]
        for page in PAGES:
            with open(os.path.join(ROOT, "docs", page)) as f:
                self.assertIn('"%s"' % version, f.readline(), page)
        with open(os.path.join(ROOT, "package", "changelog")) as f:
            self.assertTrue(f.readline().startswith("darividi (%s) " % version.split()[1]))


if __name__ == "__main__":
    unittest.main()
