// The help viewer on the editor screen: topics found or not, the operator's
// topics, a missing help file, and a topic's pages cut to the screen's height
// (also when the window changes size at a pause).
#include <gtest/gtest.h>

#include <regex>

#include "buffer/editor_command.h"
#include "common/text.h"
#include "dialogues/help_viewer.h"
#include "terminal/local_screen.h"
#include "screen_test_editor.h"

namespace dv {
namespace {

std::vector<std::string> Numbered(int from, int to) {
  std::vector<std::string> lines;
  for (int n = from; n <= to; ++n) lines.push_back("L" + std::to_string(n));
  return lines;
}

// A help file of one topic, T, listed in the index.
std::string OneTopic(const std::vector<std::string>& text) {
  std::string file = "START\r\nT\r\nEND\r\nT:\r\nSOT\r\n";
  for (const std::string& line : text) file += line + "\r\n";
  return file + "EOT\r\nEOF\r\n";
}

// The rows a page of OneTopic shows at its pause: lines `from` to `to`.
std::vector<std::string> Page(int from, int to) {
  std::vector<std::string> rows;
  if (from == 1) rows.push_back("Topic : T");
  for (const std::string& line : Numbered(from, to)) rows.push_back(line);
  rows.push_back("[PAUSE]");
  return rows;
}

// The screen fixture with the menu's keys, recording the screen at each wait
// for a key; one for each case of a table.
struct Viewer : test::EditorScreenTest {
  Viewer() {
    auto bind = [](EditorCommand c, std::string seq) { return KeyBinding{std::uint8_t(c), std::move(seq)}; };
    keys.Entries = {bind(EditorCommand::Enter, "\r"), bind(EditorCommand::CursorRight, "\x06")};
    ft.term->SetKeyTable(&keys);
    ft.term->Hooks().IdleHook = [this] {
      Look();
      if (atWait) atWait(int(waits.size()) + 1);
      waits.push_back(Rows());
    };
  }

  // The terminal's screen brought up to what was sent.
  void Look() {
    std::string bytes = ft.Output();
    grid.Feed(bytes);
    shown += bytes;
  }

  // The screen's rows, blanks at their ends and blank rows at the end left out.
  std::vector<std::string> Rows() {
    Look();
    std::vector<std::string> rows;
    for (int r = 1; r <= grid.Rows(); ++r) rows.push_back(TrimRight(grid.ReadText(1, r)));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }

  void Show(const std::string& hlp, const std::string& typed, int rows = 25, bool local = false) {
    if (!hlp.empty()) home.Write("DARIVIDI.HLP", hlp);
    Height(rows);
    // One key at a time, each while the viewer waits: a key typed ahead would
    // be taken as the keys that stop or hold a topic's text.
    for (char key : typed) ft.source.Arrive(std::string(1, key), 10);
    ShowHelp(Parts(), home.Path(), local, colours);
    Look();
  }

  // A new height for the screen and the terminal showing it.
  void Height(int rows) {
    Look();
    SetScreenRows(*ft.term, view, rows);
    grid.Resize(rows);
  }

  KeyBindingTable keys;
  LocalScreen grid{25};
  std::bitset<256> colours;
  std::function<void(int wait)> atWait;
  std::vector<std::vector<std::string>> waits;  // the screen at each wait for a key
  std::string shown;

 private:
  void TestBody() override {}
};

TEST(HelpViewer, TopicsFoundAndNotFound) {
  const std::string hlp =
      "START\r\nEditing\r\nOperator\r\nEND\r\nLOCAL\r\nMacros\r\nEND\r\n"
      "EDITING:\r\nSOT\r\nEdit %version% text\r\n.P\r\nEOT\r\n"
      "OPERATOR;\r\nSOT\r\nFor the operator\r\n.P\r\nEOT\r\nMACROS;\r\nSOT\r\nMacro keys\r\n.P\r\nEOT\r\nEOF\r\n";
  struct Case {
    bool local;
    std::string typed, seen, unseen;
  } cases[] = {
      {false, "\rxq", "Edit 2.5A text", "Macros"},               // the first topic; the local index hidden
      {false, "\x06\rq", "Topic Not Found", "For the operator"},  // listed, but its header is the operator's
      {true, "\x06\rxq", "For the operator", "Topic Not Found"},
      {true, "\x06\x06\rxq", "Macro keys", "Topic Not Found"},    // the local index's topic
  };
  for (const Case& c : cases) {
    Viewer v;
    v.Show(hlp, c.typed, 25, c.local);
    EXPECT_NE(v.shown.find(c.seen), std::string::npos) << c.typed;
    EXPECT_EQ(v.shown.find(c.unseen), std::string::npos) << c.typed;
    EXPECT_EQ(v.waits.front()[0], v.strings.GetString(kStringHelpTitle)) << c.typed;
    EXPECT_EQ(v.b.Line(1).Text(), "") << c.typed;           // no key reached the message
    EXPECT_EQ(v.Rows()[3].substr(0, 5), "[...|") << c.typed;  // the editor screen is back
  }
}

TEST(HelpViewer, WithoutAHelpFileOneKeyGoesBack) {
  Viewer v;
  v.Show("", "z");
  ASSERT_EQ(v.waits.size(), 1u);
  EXPECT_EQ(v.waits[0], (std::vector<std::string>{v.strings.GetString(kStringNoHelp),
                                                  v.strings.GetString(kStringHelpBack)}));
  EXPECT_EQ(v.b.Line(1).Text(), "");
  EXPECT_EQ(v.Rows()[3].substr(0, 5), "[...|");
}

TEST(HelpViewer, SearchingStandsThirdFromTheBottom) {
  for (int rows : {25, 20, 10}) {
    Viewer v;
    v.Show("START\r\nGone\r\nEND\r\nEOF\r\n", "\rq", rows);
    std::size_t at = v.shown.find("Searching...");
    ASSERT_NE(at, std::string::npos) << rows;
    static const std::regex move("\x1b\\[[0-9]+;[0-9]+H");
    std::string before = v.shown.substr(0, at), last;
    for (std::sregex_iterator m(before.begin(), before.end(), move), end; m != end; ++m) last = m->str();
    EXPECT_EQ(last, CursorSequence(1, rows - 3)) << rows;
  }
}

// Each topic page stays on the screen until its pause: a page taller than the
// screen is cut where the pause row begins, the rest goes on the next page.
TEST(HelpViewer, PagesFitTheScreen) {
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    int rows;
    std::vector<std::string> text;
    std::vector<std::vector<std::string>> pages;  // the screen at each pause
  } cases[] = {
      {25, with(Numbered(1, 23), {".P"}), {Page(1, 23)}},         // as the file cuts it: no further pause
      {25, Numbered(1, 30), {Page(1, 23)}},                       // then 24..30 and the menu
      {20, Numbered(1, 30), {Page(1, 18)}},
      {10, Numbered(1, 20), {Page(1, 8), Page(9, 17)}},
      {20, with(with(Numbered(1, 10), {".P"}), with(Numbered(11, 30), {".P"})),
       {Page(1, 10), Page(11, 29), {"L30", "[PAUSE]"}}},
      {10, with(Numbered(1, 8), {".P"}), {Page(1, 8)}},            // a full page then its own pause
  };
  for (const Case& c : cases) {
    Viewer v;
    v.Show(OneTopic(c.text), "\r" + std::string(c.pages.size(), 'x') + "q", c.rows);
    ASSERT_EQ(v.waits.size(), c.pages.size() + 2) << c.rows;  // the menu before and after
    for (std::size_t p = 0; p < c.pages.size(); ++p) EXPECT_EQ(v.waits[p + 1], c.pages[p]) << c.rows << " page " << p;
  }
}

TEST(HelpViewer, WideLinesAndTheColourTableTakeTheirRows) {
  Viewer v;
  const std::string wide(170, 'w');  // three rows of 80 columns
  for (char c : std::string("0123456789ABCDEFGHIJ")) v.colours.set(std::uint8_t(c));  // twenty entries: three rows
  v.Show(OneTopic({"L1", wide, ".COLORTABLE", "L2", "L3"}), "\rxq", 10);
  ASSERT_EQ(v.waits.size(), 3u);
  std::vector<std::string> page = v.waits[1];
  ASSERT_EQ(page.size(), 10u);
  EXPECT_EQ(page[0], "Topic : T");
  EXPECT_EQ(page[2], std::string(80, 'w'));
  EXPECT_EQ(page[5].substr(0, 7), "0( 48) ");
  EXPECT_EQ(page[8], "L2");
  EXPECT_EQ(page[9], "[PAUSE]");
  EXPECT_NE(v.shown.find("L3"), std::string::npos);  // on the next page
}

// A new height at a pause draws the page again with the lines that still fit;
// the others begin the next page, and nothing is left out.
TEST(HelpViewer, ANewHeightAtAPauseRedrawsThePage) {
  struct Case {
    std::vector<int> heights;  // taken one after the other at the first page's pause
    std::vector<std::vector<std::string>> pages;
  } cases[] = {
      {{12}, {Page(1, 10), Page(11, 20), Page(21, 22)}},
      {{12, 25}, {Page(1, 20), Page(21, 22)}},  // back to a height where the page fits: as it was
      {{20}, {Page(1, 18), Page(19, 20), Page(21, 22)}},
  };
  std::vector<std::string> text = Numbered(1, 20);
  text.push_back(".P");
  for (const std::string& line : Numbered(21, 22)) text.push_back(line);
  text.push_back(".P");
  for (const Case& c : cases) {
    Viewer v;
    v.atWait = [&](int wait) {
      if (wait != 2) return;
      for (int rows : c.heights) {
        v.Height(rows);
        (*v.ft.term->DialogueRedraw())();
      }
    };
    v.Show(OneTopic(text), "\r" + std::string(c.pages.size(), 'x') + "q");
    ASSERT_EQ(v.waits.size(), c.pages.size() + 2) << c.heights.size();
    for (std::size_t p = 0; p < c.pages.size(); ++p) EXPECT_EQ(v.waits[p + 1], c.pages[p]) << p;
  }
}

}  // namespace
}  // namespace dv
