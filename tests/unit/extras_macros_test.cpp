/*
 * Checks how macros are looked up and turned into what is played: a scan code gives a name from a
 * table of three-byte records, the name selects a block in a list of lines, and the block's
 * opening marker sets its kind, which decides how its lines are converted.
 */
#include <gtest/gtest.h>

#include "extras/macros.h"

namespace dv {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

TEST(MacroNames, ThreeByteRecordsByScanCode) {
  std::string keys(3 * 70, '\0');
  keys.replace(3 * 59, 3, "F1\0"s);
  keys.replace(3 * 68, 3, "F10"s);
  keys.replace(3 * 60, 3, "X\0Y"s);  // cut at the first 0
  keys.replace(3 * 61, 3, "\0AB"s);  // a first byte 0: no name
  struct Case {
    int scan;
    std::string name;
  } cases[] = {{59, "F1"}, {68, "F10"}, {60, "X"}, {61, ""}, {62, ""}, {69, ""}, {200, ""}, {-1, ""}};
  // Code 200 lies past the 70 records and -1 before them; both give no name.
  for (const Case& c : cases) EXPECT_EQ(MacroName(keys, c.scan), c.name) << c.scan;
}

// A ~ at the end suppresses the carriage return, while one at the start is just removed; a lone ~
// counts as a leading one and keeps the return. The literals are split after \x03 because the hex
// escape would otherwise take in the 4.
TEST(MacroLines, ConversionByKind) {
  struct Case {
    std::string line;
    MacroKind kind;
    std::string played;
  } cases[] = {
      {"Hello", MacroKind::Keystrokes, "Hello\r"},
      {"Hello~", MacroKind::Keystrokes, "Hello"},
      {"~  indented", MacroKind::Keystrokes, "  indented\r"},
      {"", MacroKind::Text, "\r"},
      {"~", MacroKind::Text, "\r"},
      {"\x02Title", MacroKind::Keystrokes, "/C:Title\r"},
      {"\x02Title", MacroKind::Text, "\x02Title\r"},
      {"a\x03" "4red\x08", MacroKind::Keystrokes, "a\x10" "4red\x0e\r"},
      {"a\x03" "4red", MacroKind::Text, "a\x03" "4red\r"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConvertMacroLine(c.line, c.kind), c.played) << testing::PrintToString(c.line);
}

// The F1 block opened by the quote mark closes at the first :F1, so the later :F1 block is not
// reached.
TEST(MacroFile, TheFirstHeaderForTheNameWinsWhateverItsKind) {
  Lines file = {":F2", "other", ":F2", "\"F1", "first", "", ":F1", ":F1", "second", ":F1"};
  std::optional<Macro> m = FindMacro(file, "F1");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Kind, MacroKind::Text);
  EXPECT_EQ(m->Lines, (Lines{"first\r", "\r"}));
  EXPECT_FALSE(FindMacro(file, "F3"));
  EXPECT_FALSE(FindMacro(file, ""));
  EXPECT_FALSE(FindMacro({"F1", "x", "F1"}, "F1"));  // a header needs its marker
}

TEST(MacroFile, ClosingLinesAndCommandBodies) {
  // A closing line carrying '~' is body; the file's end closes an open macro.
  std::optional<Macro> keys = FindMacro({":K", ":K~", "x"}, "K");
  ASSERT_TRUE(keys);
  // The ~ keeps ":K~" from closing the block and is then dropped along with the carriage return.
  EXPECT_EQ(keys->Lines, (Lines{":K", "x\r"}));

  // Shell commands are copied unchanged up to ":" + name.
  std::optional<Macro> cmds = FindMacro({";B", "echo $$ ~", "", ":B", "after"}, "B");
  ASSERT_TRUE(cmds);
  EXPECT_EQ(cmds->Kind, MacroKind::Commands);
  EXPECT_EQ(cmds->Lines, (Lines{"echo $$ ~", ""}));
}

}  // namespace
}  // namespace dv
