#include <gtest/gtest.h>

#include "buffer/editor_command.h"
#include "screen/list_chooser.h"
#include "terminal_fakes.h"

namespace dv {
namespace {

using C = EditorCommand;

// Single keys for the chooser's commands: u d l r for the moves, Enter, x to leave.
KeyBindingTable ChooserKeys() {
  KeyBindingTable t;
  auto bind = [&](C c, std::string seq) { t.Entries.push_back({std::uint8_t(c), std::move(seq)}); };
  bind(C::CursorUp, "u");
  bind(C::CursorDown, "d");
  bind(C::CursorLeft, "l");
  bind(C::CursorRight, "r");
  bind(C::Enter, "\r");
  bind(C::ExitMenu, "x");
  return t;
}

std::vector<std::string> Names(int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back("N" + std::to_string(i));
  return out;
}

int Choose(const std::vector<std::string>& names, const std::string& keys, std::string* shown = nullptr) {
  fakes::FakeTerminal f;
  KeyBindingTable table = ChooserKeys();
  f.term->SetKeyTable(&table);
  f.source.Arrive(keys);
  int chosen = ChooseFromList(*f.term, names, 1, "Title");
  if (shown) *shown = f.Output();
  return chosen;
}

TEST(ListChooser, MovesWrapAroundAnyNumberOfEntries) {
  struct Case {
    int count;
    std::string keys;
    int chosen;
  } cases[] = {
      {6, "u\r", 3},       // 1 - 4 = -3 wraps to 3
      {6, "l\r", 6},
      {6, "rrrrrr\r", 1},
      {6, "dd\r", 3},      // 5, then 9 wraps to 3
      {2, "d\r", 1},       // 5 is more than one round past 2 entries
      {2, "u\r", 1},
      {1, "dlur\r", 1},
      {9, "ur\r", 7},      // 1 - 4 + 9 = 6, then 7
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(Names(c.count), c.keys), c.chosen) << c.count << " " << c.keys;
}

TEST(ListChooser, LeavingGivesMinusOne) {
  EXPECT_EQ(Choose(Names(5), "rx"), -1);
  EXPECT_EQ(Choose(Names(5), "zq"), -1);  // an unbound z is ignored, Q leaves
  EXPECT_EQ(Choose({}, ""), -1);
}

TEST(ListChooser, ShowsTheFirstEightyCutToTheirColumn) {
  std::vector<std::string> names = Names(85);
  names[0] = "A_NAME_LONGER_THAN_TWENTY.TXT";
  std::string shown;
  EXPECT_EQ(Choose(names, "l\r", &shown), 80);  // the last one offered is the 80th
  EXPECT_NE(shown.find("A_NAME_LONGER_THAN_T"), std::string::npos);
  EXPECT_EQ(shown.find("A_NAME_LONGER_THAN_TW"), std::string::npos);
  EXPECT_NE(shown.find("N80"), std::string::npos);
  EXPECT_EQ(shown.find("N81"), std::string::npos);
}

// A file name is the file system's, not ours: it must not move the cursor,
// clear the screen or change the colour on either side.
TEST(ListChooser, ControlBytesOfANameAreShownAsQuestionMarks) {
  std::string shown;
  Choose({"\x1b[2J\x03" "4X.TXT", "B.TXT"}, "x", &shown);
  EXPECT_NE(shown.find("?[2J?4X.TXT"), std::string::npos);
  EXPECT_EQ(shown.find("\x1b[2J", shown.find("\x1b[2J") + 1), std::string::npos);  // only the chooser's own clear
}

}  // namespace
}  // namespace dv
