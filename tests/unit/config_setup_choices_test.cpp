// The answers of the setup menu's dialogues and the key files it offers.
#include <gtest/gtest.h>

#include "config/key_file_format.h"
#include "config/screen_rows.h"
#include "config/setup_choices.h"
#include "tests/unit/temp_dir.h"

namespace dv {
namespace {

// Layout numbers count from 1. An empty name between two slashes keeps its place, so number 2 of
// "a//c" is empty rather than "c".
TEST(SetupChoicesTest, LayoutNamesBetweenSlashes) {
  const std::string names = "Full/None/Title and ruler/Title/Ruler";
  EXPECT_EQ(LayoutName(names, 1), "Full");
  EXPECT_EQ(LayoutName(names, 3), "Title and ruler");
  EXPECT_EQ(LayoutName(names, 5), "Ruler");
  EXPECT_EQ(LayoutName(names, 9), "Ruler");  // beyond the last slash: the last name
  EXPECT_EQ(LayoutName("Only one", 1), "Only one");
  EXPECT_EQ(LayoutName("Only one", 4), "Only one");
  EXPECT_EQ(LayoutName("a//c", 2), "");
}

// Answers run from 0 to 255. A number outside that range gives no value instead of being pulled to
// the nearest limit, and reading stops at the first character that is no digit, so "7x" counts as
// 7.
TEST(SetupChoicesTest, EscapeWaitAnswers) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"2", 2}, {"0", 0}, {"255", 255}, {"256", std::nullopt}, {"300", std::nullopt},
      {"", std::nullopt}, {"-1", std::nullopt}, {"7x", 7},
  };
  for (auto [typed, want] : cases) EXPECT_EQ(EscapeWaitAnswer(typed), want) << typed;
}

// Zero has to be told apart before the limits are applied, or it would be raised to kMinScreenRows
// like the 3 below and could no longer mean the terminal's own height.
TEST(SetupChoicesTest, RowsAnswersStayDrawable) {
  const std::tuple<const char*, int, int> cases[] = {
      {"", 0, 0},     // nothing typed keeps what was stored: following the terminal
      {"", 50, 50},   {" ", 30, 30},
      {"0", 25, 0},   // 0 follows the terminal again
      {"43", 0, 43},  {"20", 25, 20},
      {"3", 25, kMinScreenRows},  // the layouts need this much
      {"99", 25, kMaxScreenRows},
  };
  for (auto [typed, stored, want] : cases) EXPECT_EQ(RowsAnswer(typed, stored), want) << typed;
}

// Asking for 0 takes the window's height, rounded down to a supported one: a window of 57 rows
// gives 50. Any other number is held between the two limits and to the window, so 30 asked in 25
// rows gives 25.
TEST(ScreenRows, HeightsFromWhatWasAskedAndTheWindow) {
  struct Case {
    int asked;
    std::optional<int> window;
    int want;
  } cases[] = {
      {0, 25, 25}, {0, 24, 24}, {0, 20, 20}, {0, 12, 12}, {0, 10, 10},
      {0, 9, kMinScreenRows},  // too small: the notice is shown instead
      {0, 30, 25}, {0, 44, 43}, {0, 57, 50}, {0, 80, 60},
      {0, std::nullopt, 25},   // nothing tells: the default
      {24, 25, 24}, {30, 25, 25}, {50, 25, 25},  // no taller than the window
      {50, std::nullopt, 50},  // a caller's line that tells nothing keeps what was asked
      {99, 80, kMaxScreenRows}, {3, 25, kMinScreenRows},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScreenRowsIn(c.asked, c.window), c.want) << c.asked << " " << c.window.value_or(-1);
  // Rounding goes down to 60, 50, 43 or 25 and leaves smaller heights alone. It applies no
  // minimum, so 0 stays 0.
  const std::pair<int, int> rounded[] = {{0, 0}, {12, 12}, {24, 24}, {25, 25}, {28, 25},
                                         {43, 43}, {55, 50}, {60, 60}, {99, 60}};
  for (auto [rows, want] : rounded) EXPECT_EQ(RoundScreenRows(rows), want) << rows;
  // Width counts too: 25 rows are enough, but not with 60 columns. An unknown size does not count
  // as too small.
  EXPECT_TRUE(WindowTooSmall(9, 80));
  EXPECT_TRUE(WindowTooSmall(25, 60));
  EXPECT_FALSE(WindowTooSmall(10, 80));
  EXPECT_FALSE(WindowTooSmall(std::nullopt, std::nullopt));
}

// Digits serve files 1 to 9 and letters the rest. Leaving out Q moves later letters up by one, so
// file 26 gets R and the keys run out after file 34. A result of 0 means no key.
TEST(SetupChoicesTest, OfferedFileKeysSkipQ) {
  EXPECT_EQ(OfferedFileKey(1), '1');
  EXPECT_EQ(OfferedFileKey(9), '9');
  EXPECT_EQ(OfferedFileKey(10), 'A');
  EXPECT_EQ(OfferedFileKey(25), 'P');
  EXPECT_EQ(OfferedFileKey(26), 'R');
  EXPECT_EQ(OfferedFileKey(34), 'Z');
  EXPECT_EQ(OfferedFileKey(35), 0);
  EXPECT_EQ(OfferedFileKey(0), 0);
}

TEST(SetupChoicesTest, KeyFilesByLevelAndLocalSetting) {
  test::TempDir dir;
  auto put = [&](const std::string& name, const std::string& description, int minSl, bool local) {
    KeyBindingTable t;
    t.Header.Description = description;
    t.Header.MinSl = std::uint16_t(minSl);
    t.Header.LocalOnly = local;
    dir.Write(name, EncodeKeyFile(t));
  };
  put("DEFAULT.KBD", "Standard", 0, false);
  put("sysop.kbd", "For the operator", 100, false);
  put("LOCAL.KBD", "At the console", 0, true);
  put("TOOLONGNAME.KBD", "Cannot be kept", 0, false);
  dir.Write("SHORT.KBD", "x");  // no header
  dir.Write("PLAIN.KEY", "");   // not compiled: not offered

  // Joining names and descriptions into one string lets a single comparison check the order as
  // well.
  auto names = [](const std::vector<OfferedKeyFile>& files) {
    std::string s;
    for (const auto& f : files) s += f.Name + "=" + f.Description + ";";
    return s;
  };
  // Level 10 is below the 100 that sysop.kbd asks for, and LOCAL.KBD needs the local flag.
  EXPECT_EQ(names(OfferedKeyFiles(dir.Path(), 10, false)), "DEFAULT=Standard;");
  // A level equal to the file's minimum is enough.
  EXPECT_EQ(names(OfferedKeyFiles(dir.Path(), 100, true)),
            "DEFAULT=Standard;LOCAL=At the console;sysop=For the operator;");
  test::TempDir empty;
  EXPECT_TRUE(OfferedKeyFiles(empty.Path(), 255, true).empty());
}

}  // namespace
}  // namespace dv
