// The topic menu: moves with wrap-around, choosing, leaving, and its drawing.
#include <gtest/gtest.h>

#include "buffer/editor_command.h"
#include "dialogues/topic_menu.h"
#include "screen/list_chooser.h"
#include "terminal_fakes.h"

namespace dv {
namespace {

using dv::fakes::FakeTerminal;

// Binds the commands these tests send. q and Q have no binding, so the menu has to recognise them
// as plain characters.
KeyBindingTable MenuKeys() {
  auto bind = [](EditorCommand c, std::string seq) { return KeyBinding{std::uint8_t(c), seq}; };
  KeyBindingTable t;
  t.Entries = {bind(EditorCommand::CursorUp, "\x1b[A"), bind(EditorCommand::CursorDown, "\x1b[B"),
               bind(EditorCommand::CursorRight, "\x1b[C"), bind(EditorCommand::CursorLeft, "\x1b[D"),
               bind(EditorCommand::Enter, "\r"), bind(EditorCommand::ExitMenu, "\x1a"),
               bind(EditorCommand::Help, "\x1bOP")};
  // The table and its header get the same value, the ESC byte that opens the arrow and Help
  // sequences.
  t.EscapedKeys = t.Header.EscapedKeys = "\x1b";
  return t;
}

std::vector<std::string> Topics(int n) {
  std::vector<std::string> topics;
  for (int i = 1; i <= n; ++i) topics.push_back("T" + std::to_string(i));
  return topics;
}

// These must match the sequences bound in MenuKeys. As plain pointers they cannot be added
// together, so a joined key string has to start from a std::string.
constexpr const char* kUp = "\x1b[A";
constexpr const char* kDown = "\x1b[B";
constexpr const char* kRight = "\x1b[C";
constexpr const char* kLeft = "\x1b[D";

// All keys are queued before the menu starts, so each string ends with a key that chooses or
// leaves. Topics count from 1, both in selected and in the result.
int RunMenu(int count, int selected, const std::string& keys, std::string* output = nullptr) {
  TerminalOptions options;
  options.PassColourCodes = true;
  FakeTerminal f(options);
  KeyBindingTable table = MenuKeys();
  f.term->SetKeyTable(&table);
  f.source.Arrive(keys);
  int chosen = TopicMenu(*f.term, Topics(count), selected, "Title");
  if (output) *output = f.Output();
  return chosen;
}

// Left and Right step by one topic, Up and Down by four, a whole row. A result outside 1..count is
// shifted by count until it fits: 3 of 9, Right then Down, gives 4, then 8.
TEST(TopicMenu, MovesWrapAroundTheList) {
  struct Case {
    int count, start;
    std::string keys;
    int chosen;
  } cases[] = {
      {6, 1, std::string(kUp) + "\r", 3},      // 1 - 4 = -3, one turn: 3
      {6, 1, std::string(kLeft) + "\r", 6},
      {6, 6, std::string(kRight) + "\r", 1},
      {6, 5, std::string(kDown) + "\r", 3},    // 9 - 6
      {6, 2, std::string(kDown) + kDown + "\r", 4},
      {9, 3, std::string(kRight) + kDown + "\r", 8},
      {3, 1, std::string(kUp) + "\r", 3},      // fewer than a row: -3 + 3 is 0, a second turn
      {1, 1, std::string(kDown) + kLeft + "\r", 1},
      {3, 2, std::string(kDown) + "\r", 3},    // 6 - 3
      {6, 2, "\x1bOP\r", 2},                   // other commands do nothing
      {6, 4, "x\r", 4},                        // unbound keys other than Q are ignored
  };
  for (const Case& c : cases)
    EXPECT_EQ(RunMenu(c.count, c.start, c.keys), c.chosen) << c.count << " from " << c.start;
}

TEST(TopicMenu, LeavingGivesMinusOne) {
  // The highlight has already moved to 3, yet leaving gives neither that nor the starting 2.
  EXPECT_EQ(RunMenu(6, 2, std::string(kRight) + "\x1a"), -1);
  EXPECT_EQ(RunMenu(6, 2, "q"), -1);
  EXPECT_EQ(RunMenu(6, 2, "Q"), -1);
}

TEST(TopicMenu, DrawsFourColumnsAndMovesTheHighlight) {
  std::string out;
  ASSERT_EQ(RunMenu(6, 1, std::string(kLeft) + "\r", &out), 6);
  // The literals are split because a hex escape takes in every hex digit after it: "\x030" would
  // be a single character.
  const std::string c0 = "\x03" "0", c4 = "\x03" "4";
  // Cells are 20 columns wide and start on row 2, under the title, so T5 opens row 3. The cursor
  // ends on the selected cell.
  std::string menu = "\x1b[1;1H\x1b[2J" + c0 + "Title\r\n" +
                     "\x1b[2;1H" + c4 + "T1" + "\x1b[2;21H" + c0 + "T2" +
                     "\x1b[2;41H" + c0 + "T3" + "\x1b[2;61H" + c0 + "T4" +
                     "\x1b[3;1H" + c0 + "T5" + "\x1b[3;21H" + c0 + "T6" + "\x1b[2;1H";
  // Only two cells are redrawn: the old one in colour 0, then the new one in colour 4.
  std::string move = "\x1b[2;1H" + c0 + "T1" + "\x1b[3;21H" + c4 + "T6" + "\x1b[3;21H";
  EXPECT_EQ(out, menu + move + "\x1b[3;21H" + c0);  // the chooser leaves colour 0
}

// Row 21, column 41 is the third cell after 19 full rows: 19 * 4 + 3 = 79.
TEST(ChooserEntryAt, CellsOfTheFourColumns) {
  struct Case {
    int column, row, topic;
  } cases[] = {{1, 2, 1}, {20, 2, 1}, {21, 2, 2}, {80, 2, 4}, {1, 3, 5}, {41, 21, 79}};
  for (const Case& c : cases) EXPECT_EQ(ChooserEntryAt(c.column, c.row), c.topic) << c.column << "," << c.row;
}

}  // namespace
}  // namespace dv
