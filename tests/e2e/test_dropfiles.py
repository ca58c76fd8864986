"""The drop file sources through the real program: what each SETUP value reads,
seen on the screen header, on the operator's info text, in the line limit the
security level chooses, and in the caller's record written on the way out.
"""
import unittest

from harness import Session, run_plain
from host_kit import (LINES_BY_TENS, STANDARD_ARGS, dos_text, leave_unsaved, message_line,
                      open_editor, record_names, settings)


def chain_txt(number, alias, name, level, local):
    lines = [str(number), alias, name] + ["x"] * 7 + [str(level)] + ["x"] * 3 + [str(local)]
    return dos_text(*lines)


EDITOR_INF_SIX = dos_text("Lunch plans", "General Chat", "42", "Blue Fox", "Jane Doe", "35")


class EditorInf(unittest.TestCase):
    def test_six_and_seven_line_files_fill_every_field_and_are_deleted(self):
        for extra in ([], ["1"]):
            with self.subTest(lines=6 + len(extra)):
                data = EDITOR_INF_SIX + dos_text(*extra)
                cfg = settings(SETUP=2, LOCAL="Y", LINES=LINES_BY_TENS)
                with open_editor(config=cfg, files={"EDITOR.INF": data}) as s:
                    self.assertTrue(s.row(1).startswith("Title : Lunch plans"), s.row(1))
                    self.assertTrue(s.row(2).startswith("To    : General Chat"), s.row(2))
                    # Level 35 picks the third LINES entry; the info text
                    # shows the record's name, the alias and the user number.
                    self.assertIn("Max lines: 30", message_line(s))
                    self.assertIn("Jane Doe  Blue Fox #42", message_line(s))
                    self.assertEqual(leave_unsaved(s), 1)
                    self.assertFalse(s.exists("EDITOR.INF"))
                    self.assertIn("Jane Doe", record_names(s.read("USER.TAG", where="home")))

    def test_lower_case_file_name_is_found(self):
        cfg = settings(SETUP=2)
        with open_editor(config=cfg, files={"editor.inf": EDITOR_INF_SIX}) as s:
            self.assertTrue(s.row(1).startswith("Title : Lunch plans"), s.row(1))
            leave_unsaved(s)


class ChainTxt(unittest.TestCase):
    def test_found_in_the_home_directory_when_not_in_the_current_one(self):
        cfg = settings(SETUP=1, LOCAL="Y", LINES=LINES_BY_TENS)
        chain = chain_txt(17, "Red Owl", "Ann Smith", 25, 0)
        with open_editor(config=cfg, home_files={"CHAIN.TXT": chain}) as s:
            self.assertIn("Max lines: 20", message_line(s))
            self.assertIn("Ann Smith  Red Owl #17", message_line(s))
            leave_unsaved(s)

    def test_local_logon_counts_as_the_operator_only_with_local_on(self):
        chain = chain_txt(17, "Red Owl", "Ann Smith", 25, 1)
        # LOCAL on: user 1, no names, level 255 (the last LINES entry).
        with open_editor(config=settings(SETUP=1, LOCAL="Y", LINES=LINES_BY_TENS),
                         files={"CHAIN.TXT": chain}) as s:
            self.assertIn("Max lines: 4000", message_line(s))
            self.assertIn("Settings: DEFAULT", message_line(s))
            leave_unsaved(s)
            self.assertNotIn("Ann Smith", record_names(s.read("USER.TAG", where="home")))
        # LOCAL off: the file's own values stay.
        with open_editor(config=settings(SETUP=1, LOCAL="N", LINES=LINES_BY_TENS),
                         files={"CHAIN.TXT": chain}) as s:
            self.assertIn("Max lines: 20", message_line(s))
            leave_unsaved(s)
            self.assertIn("Ann Smith", record_names(s.read("USER.TAG", where="home")))


class CommandLineSwitches(unittest.TestCase):
    def test_quoted_handle_and_name_span_parameters_and_give_the_number(self):
        args = ['/H:"Blue', 'Fox #7"', "MSG.TXT", "79", "25", "200", '-n:"Jane', 'Doe"']
        with open_editor(args=args, config=settings(SETUP=3, LOCAL="Y")) as s:
            self.assertIn("Max lines: 200", message_line(s))
            self.assertIn("Jane Doe  Blue Fox #7", message_line(s))
            leave_unsaved(s)
        # The words after the quote are not taken for the message file.
        self.assertFalse(s.exists('Fox #7"'))


class MissingDropFile(unittest.TestCase):
    def test_two_lines_and_exit_code_one(self):
        cases = [
            # The settings file with its path, as for EDITOR.INF.
            (1, ["Could not find CHAIN.TXT",
                 "Edit {home}/CONFIG/DEFAULT.DEF to make DARIVidi look for something else."]),
            (2, ["Could not find EDITOR.INF.",
                 "Edit {home}/CONFIG/DEFAULT.DEF to make DARIVidi look for something else."]),
        ]
        for setup, want in cases:
            with self.subTest(setup=setup):
                s = Session(args=STANDARD_ARGS, start=False)
                try:
                    s.configure(settings(SETUP=setup))
                    code, out = run_plain(STANDARD_ARGS, cwd=s.work, home=s.home)
                    lines = out.decode("latin-1").replace("\r\n", "\n").strip("\n").split("\n")
                    self.assertEqual(code, 1, out)  # nothing edited: the host takes nothing
                    self.assertEqual(lines, [w.format(home=s.home) for w in want])
                    self.assertFalse(s.exists("MSG.TXT"))
                finally:
                    s.close()


if __name__ == "__main__":
    unittest.main()
