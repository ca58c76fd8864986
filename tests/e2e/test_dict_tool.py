"""The dictionary tool as a sysop runs it, and the dictionary shipped in the home."""
import os
import subprocess
import tempfile
import unittest

from harness import HOME

TOOL = os.path.join(HOME, "darividi-dict")
SHIPPED = os.path.join(HOME, "DICT")


def run(*args, stdin=b""):
    return subprocess.run([TOOL, *args], input=stdin, capture_output=True, timeout=120)


class ShippedDictionary(unittest.TestCase):
    def test_home_holds_the_dictionary(self):
        self.assertEqual(os.path.getsize(os.path.join(SHIPPED, "HASH")), 16384)
        self.assertGreater(os.path.getsize(os.path.join(SHIPPED, "DARIVIDI.DIC")), 100000)

    def test_check_lists_misspelled_words_as_the_pass_cuts_them(self):
        text = b"The quick brown fox jumsp over 42nd-best dog's kennels, teh end.\r\n"
        r = run("--check", SHIPPED, stdin=text)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout, b"jumsp\nteh\n")

    def test_suggest_likeliest_first(self):
        r = run("--suggest", SHIPPED, stdin=b"teh Teh alot dont\n")
        self.assertEqual(r.returncode, 0, r.stderr)
        lines = r.stdout.decode().splitlines()
        self.assertEqual([l.split(", ")[0] for l in lines], ["teh: the", "Teh: The", "alot: a lot", "dont: don't"])
        # No string of two letters that is no word.
        self.assertNotIn(" th,", lines[0])


class BuildingFromASysopList(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = os.path.join(self.tmp.name, "DICT")
        self.list = os.path.join(self.tmp.name, "words.txt")

    def tearDown(self):
        self.tmp.cleanup()

    def write_list(self, data):
        with open(self.list, "wb") as f:
            f.write(data)

    def test_build_reports_and_lists_left_out_words(self):
        self.write_list(b"Zorblax\r\nzorblax\r\nfrobnicate\r\nfrobnicated\r\nfrobnicating\r\nna\xc3\xafve\r\n\r\n")
        r = run(self.list, self.dir)
        self.assertEqual(r.returncode, 0, r.stderr)
        out = r.stdout.decode("utf-8")
        self.assertIn("Read 6 words (6 different).", out)
        self.assertIn("Stored 2 words; 3 more are known without an entry of their own.", out)
        self.assertIn("Left out 1 words:\nna\u00efve: holds character 195, which no token spells\n", out)
        self.assertEqual(os.path.getsize(os.path.join(self.dir, "HASH")), 16384)
        # A stored word takes the endings the list gives it, and -'s.
        r = run("--check", self.dir, stdin=b"ZORBLAX Zorblax's frobnicated frobnicating frobnicates frobnicator\n")
        self.assertEqual(r.stdout, b"frobnicates\nfrobnicator\n")

    def test_check_counts_the_shared_list_as_known(self):
        # --check once asked the dictionary alone, so words callers added were listed.
        self.write_list(b"apple\n")
        self.assertEqual(run(self.list, self.dir).returncode, 0)
        with open(os.path.join(self.dir, "TEMP.DIC"), "wb") as f:
            f.write(b"zorbulax\r\n")
        r = run("--check", self.dir, stdin=b"apple zorbulax qwertyx\n")
        self.assertEqual(r.stdout, b"qwertyx\n")

    def test_left_out_list_to_a_file(self):
        self.write_list(b"apple\ncaf\xc3\xa9\n")
        listed = os.path.join(self.tmp.name, "left-out.txt")
        r = run(self.list, self.dir, "--left-out", listed)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn(b"Left out 1 words, listed in", r.stdout)
        with open(listed, "rb") as f:
            self.assertEqual(f.read(), b"caf\xc3\xa9: holds character 195, which no token spells\n")

    def test_unusable_input_and_wrong_use(self):
        self.write_list(b"caf\xc3\xa9\n12345\n")
        cases = [
            ((self.list, self.dir), 1, b"holds no word that can be stored"),
            ((os.path.join(self.tmp.name, "missing.txt"), self.dir), 1, b"cannot read"),
            (("--check", self.tmp.name), 1, b"cannot read"),
            ((self.list,), 2, b"usage:"),
            (("--bogus", "x", "y"), 2, b"usage:"),
        ]
        for args, code, message in cases:
            r = run(*args)
            self.assertEqual(r.returncode, code, args)
            self.assertIn(message, r.stderr, args)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "HASH")))


if __name__ == "__main__":
    unittest.main()
