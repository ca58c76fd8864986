// Writing lines of the message to a file and reading a file into it: what
// the file holds, the question about an existing file, the caller kept to
// the directory, and what the status line says when nothing can be done.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "buffer/editor_command.h"
#include "buffer_test_lines.h"
#include "common/string_numbers.h"
#include "dialogues/file_dialogue.h"
#include "screen_test_editor.h"

namespace dv {
namespace {

constexpr const char* kLeave = "\x1a";
constexpr const char* kRight = "\x04";  // Ctrl-D: a control key, as the local keyboard turns arrows into PC keys

KeyBindingTable FileKeys() {
  auto bind = [](EditorCommand c, std::string seq) { return KeyBinding{std::uint8_t(c), std::move(seq)}; };
  KeyBindingTable t;
  t.Entries = {bind(EditorCommand::Enter, "\r"), bind(EditorCommand::ExitMenu, kLeave),
               bind(EditorCommand::CursorRight, kRight)};
  return t;
}

// The caller's directory is dir/IN/; the field starts with it, so a name
// typed is one inside it.
struct DialoguesFileDialogue : test::EditorScreenTest {
  DialoguesFileDialogue() {
    ft.term->SetKeyTable(&keys);
    std::filesystem::create_directory(in);
    test::Load(b, {"one", "two~", "three"});
  }
  std::string Save(const std::string& typed, int first = 1, int last = 3, const MessageTail* tail = nullptr) {
    ft.Output();
    ft.source.Arrive(typed);
    SaveLinesAs(Parts(), ctx, in, form, first, last, tail);
    return ft.Output();
  }
  std::string Insert(const std::string& typed) {
    ft.Output();
    ft.source.Arrive(typed);
    InsertFileDialogue(Parts(), ctx, in, form);
    return ft.Output();
  }
  static bool Shows(const std::string& shown, const std::string& text) { return shown.find(text) != std::string::npos; }

  KeyBindingTable keys = FileKeys();
  test::TempDir dir;
  const std::string in = dir / "IN/";
  HostForm form = HostFormOf(1);  // soft ends marked with byte 1
};

TEST_F(DialoguesFileDialogue, SavesTheLinesInTheHostsForm) {
  std::string shown = Save("OUT.TXT\r");
  EXPECT_EQ(dir.Read("IN/OUT.TXT"), "one\r\ntwo\x01\r\nthree\r\n");
  EXPECT_TRUE(Shows(shown, strings.GetString(kStringWrittenTo) + " " + in + "OUT.TXT")) << shown;

  Save("PART.TXT\r", 2, 2);
  EXPECT_EQ(dir.Read("IN/PART.TXT"), "two\x01\r\n");
  Save("NONE.TXT\r", 3, 2);
  EXPECT_EQ(dir.Read("IN/NONE.TXT"), "");
  EXPECT_EQ(test::Dump(b), (test::Lines{"one", "two~", "three"}));
}

TEST_F(DialoguesFileDialogue, AnExistingFileIsOverwrittenAppendedToOrKept) {
  struct Case {
    std::string keys;
    std::string old, other;  // OLD.TXT and NEW.TXT afterwards
  } cases[] = {
      {"OLD.TXT\rO", "one\r\ntwo\x01\r\n", ""},
      {"OLD.TXT\rA", "kept\r\none\r\ntwo\x01\r\n", ""},
      {"OLD.TXT\rQ", "kept\r\n", ""},
      // A new name: the field again, with the name typed before.
      {std::string("OLD.TXT\rN") + "\b\b\b\b\b\b\bNEW.TXT\r", "kept\r\n", "one\r\ntwo\x01\r\n"},
  };
  keys.Entries.push_back({std::uint8_t(EditorCommand::Backspace), "\b"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    dir.Write("IN/OLD.TXT", "kept\r\n");
    std::filesystem::remove(in + "NEW.TXT");
    Save(c.keys, 1, 2);
    EXPECT_EQ(dir.Read("IN/OLD.TXT"), c.old);
    EXPECT_EQ(dir.Read("IN/NEW.TXT"), c.other);
  }
}

TEST_F(DialoguesFileDialogue, TheUnseenTailFollowsTheLines) {
  MessageTail tail;
  tail.Text = "after\r\n";
  Save("ALL.TXT\r", 1, 3, &tail);
  EXPECT_EQ(dir.Read("IN/ALL.TXT"), "one\r\ntwo\x01\r\nthree\r\nafter\r\n");
}

// Nothing is written where the caller may not write or no file can be; the
// status line says why.
TEST_F(DialoguesFileDialogue, WhatCannotBeWrittenIsRefusedOnTheStatusLine) {
  std::filesystem::create_directory(in + "SUB");
  ::mkfifo((in + "PIPE").c_str(), 0600);
  std::filesystem::create_symlink(dir / "OUTSIDE.TXT", in + "LINK.TXT");
  struct Case {
    std::string name, says;
  } cases[] = {
      {"../OUT.TXT", "Not allowed: only files in " + in},
      {"LINK.TXT", "Not allowed: only files in " + in},  // a planted link leads out
      {"PIPE", "Not written:"},
      {"SUB", "Not written:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Shows(Save(c.name + "\r"), c.says));
  }
  EXPECT_FALSE(dir.Exists("OUT.TXT"));
  EXPECT_FALSE(dir.Exists("OUTSIDE.TXT"));
  EXPECT_TRUE(std::filesystem::is_directory(in + "SUB"));
}

TEST_F(DialoguesFileDialogue, LeavingTheFieldWritesNothing) {
  Save(std::string("GONE.TXT") + kLeave);
  EXPECT_FALSE(dir.Exists("IN/GONE.TXT"));
}

TEST_F(DialoguesFileDialogue, InsertsTheFileBeforeTheCursorLine) {
  dir.Write("IN/ADD.TXT", "x\r\ny\x01\r\n");
  b.MoveCursorToLine(2);
  Insert("ADD.TXT\r");
  EXPECT_EQ(test::Dump(b), (test::Lines{"one", "x", "y~", "two~", "three"}));
}

// The message has room for 100 lines, two of them kept free: the rest of a
// longer file stays out, and the status line says how much.
TEST_F(DialoguesFileDialogue, WhatTheMessageHasNoRoomForIsLeftOutAndSaid) {
  std::string big;
  for (int i = 1; i <= 120; ++i) big += "line " + std::to_string(i) + "\r\n";
  dir.Write("IN/BIG.TXT", big);
  b.MoveCursorToLine(4);
  std::string shown = Insert("BIG.TXT\r");
  EXPECT_EQ(b.LastLine, 98);
  EXPECT_EQ(b.Line(98).Text(), "line 95");
  const std::size_t left = big.size() - big.find("line 96\r\n");
  EXPECT_TRUE(Shows(shown, "The message is full: " + std::to_string(left) + " bytes of BIG.TXT were not read in."))
      << shown;
  // A file that fits says nothing.
  b.MoveCursorToLine(1);
  dir.Write("IN/SMALL.TXT", "fits\r\n");
  test::Load(b, {"one"});
  EXPECT_FALSE(Shows(Insert("SMALL.TXT\r"), "The message is full"));
}

// A pattern matching several files offers them in the chooser.
TEST_F(DialoguesFileDialogue, APatternOffersTheMatchingFiles) {
  dir.Write("IN/A1.TXT", "first\r\n");
  dir.Write("IN/A2.TXT", "second\r\n");
  dir.Write("IN/B.TXT", "other\r\n");
  b.MoveCursorToLine(1);
  std::string shown = Insert(std::string("A*.TXT\r") + kRight + "\r");
  EXPECT_TRUE(Shows(shown, "Choose a file to insert."));
  EXPECT_EQ(test::Dump(b), (test::Lines{"second", "one", "two~", "three"}));

  Insert(std::string("A*.TXT\r") + kLeave);
  EXPECT_EQ(b.LastLine, 4);
}

TEST_F(DialoguesFileDialogue, WhatCannotBeReadIsSaidOnTheStatusLine) {
  dir.Write("OUTSIDE.TXT", "secret\r\n");
  std::filesystem::create_symlink(dir / "OUTSIDE.TXT", in + "LINK.TXT");
  ::mkfifo((in + "PIPE").c_str(), 0600);
  struct Case {
    std::string name, says;
  } cases[] = {
      {"NOSUCH.TXT", "File not found."},
      {"../OUTSIDE.TXT", "Not allowed: only files in " + in},
      {"LINK.TXT", "Not allowed: only files in " + in},
      {"PIPE", "Not read:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Shows(Insert(c.name + "\r"), c.says));
    EXPECT_EQ(test::Dump(b), (test::Lines{"one", "two~", "three"}));
  }
  Insert(std::string("LINK.TXT") + kLeave);
  EXPECT_EQ(b.LastLine, 3);
}

}  // namespace
}  // namespace dv
