/*
 * Checks FindText, which searches forward from a position, and ReplaceAtCursor, which swaps text
 * at the cursor and reflows the paragraph. FindText takes column and line by reference: they give
 * the start and receive the match, and stay as they were when nothing is found. The replace tests
 * compare whole buffers, since a change in one line can move words in the lines below.
 */
#include <gtest/gtest.h>

#include "buffer/find_text.h"
#include "buffer/replace_text.h"
#include "buffer_test_lines.h"

namespace dv {
namespace {

using test::Dump;
using test::Lines;
using test::Load;

struct Find : ::testing::Test {
  MessageBuffer b{10};
};

TEST_F(Find, StartsAfterTheColumnOnTheFirstLineOnly) {
  Load(b, {"the cat and the cat", "cat"});
  struct Case {
    int col, line;
    int foundCol, foundLine;
  } cases[] = {
      {0, 1, 5, 1},   // column 0 admits the whole line
      {4, 1, 5, 1},   // just before it
      {5, 1, 17, 1},  // a match at the column itself is skipped
      {17, 1, 1, 2},  // on the next line from column 1
      {1, 2, 0, 0},   // nothing after
  };
  for (const Case& c : cases) {
    // Copies, because FindText overwrites its arguments and the case's own values are needed for
    // the checks.
    int col = c.col, line = c.line;
    bool found = FindText(b, col, line, "cat", "U");
    EXPECT_EQ(found, c.foundLine != 0) << c.col << "," << c.line;
    EXPECT_EQ(col, found ? c.foundCol : c.col);
    EXPECT_EQ(line, found ? c.foundLine : c.line);
  }
}

TEST_F(Find, OptionUIgnoresCaseAndTrailingBlanksOfThePattern) {
  Load(b, {"A Black CAT."});
  b.Line(1).Assign("A Black CAT.", "000001111110");  // colours never count
  int col = 0, line = 1;
  EXPECT_TRUE(FindText(b, col, line, "black cat   ", "U"));
  EXPECT_EQ(col, 3);
  // The match left col at 3, and a search from there would skip that very column, so each search
  // starts again from 0.
  col = 0;
  EXPECT_FALSE(FindText(b, col, line, "black cat", ""));  // without U the case counts
  col = 0;
  // Without U the pattern keeps its trailing blank, and the line ends at the full stop.
  EXPECT_FALSE(FindText(b, col, line, "CAT. ", ""));
  EXPECT_EQ(PreparedPattern("Cat  ", "U"), "CAT");
}

TEST_F(Find, EmptyPatternAndTheLastLineNeverMatch) {
  Load(b, {"x"});
  b.Line(10).Assign("needle", "");
  int col = 0, line = 1;
  EXPECT_FALSE(FindText(b, col, line, "   ", "U"));
  EXPECT_FALSE(FindText(b, col, line, "needle", "U"));
  b.Line(9).Assign("needle", "");
  EXPECT_TRUE(FindText(b, col, line, "needle", "U"));
  EXPECT_EQ(line, 9);
}

struct Replace : ::testing::Test {
  MessageBuffer b{20};
  void Setup(const Lines& lines, int line, int col) {
    Load(b, lines);
    b.LineWidth = 20;
    b.CurLine = line;
    b.CurCol = col;
  }
  static LineRecord Text(std::string_view text, std::string_view colours = "") {
    LineRecord r;
    r.Assign(text, colours);
    return r;
  }
};

TEST_F(Replace, LongerTextReflowsTheParagraph) {
  Setup({"one two three four~", "five six", "seven"}, 1, 5);
  ASSERT_TRUE(ReplaceAtCursor(b, 3, Text("twenty-two")));
  EXPECT_EQ(Dump(b), (Lines{"one twenty-two three~", "four five six", "seven"}));
  EXPECT_EQ(b.CurLine, 1);
  EXPECT_EQ(b.CurCol, 15);
}

TEST_F(Replace, ShorterTextPullsTheNextLineUp) {
  Setup({"a verylongword here~", "and more"}, 1, 3);
  // "a x here" has 8 characters, so the 8 of "and more" and a blank fit within 20.
  ASSERT_TRUE(ReplaceAtCursor(b, 12, Text("x")));
  EXPECT_EQ(Dump(b), (Lines{"a x here and more"}));
  EXPECT_EQ(b.CurCol, 4);
}

TEST_F(Replace, ColoursAreTypedAndTheLastOneStays) {
  Setup({"say cat now"}, 1, 5);
  b.CurColour = '0';
  ASSERT_TRUE(ReplaceAtCursor(b, 3, Text("dog", "123")));
  EXPECT_EQ(b.Line(1).Text(), "say dog now");
  EXPECT_EQ(b.Line(1).Colours(), "00001230000");
  EXPECT_EQ(b.CurColour, '3');
}

TEST_F(Replace, OverwriteModeStillInserts) {
  Setup({"the cat sat"}, 1, 5);
  b.InsertMode = false;
  // Four letters replace three: overwriting after "cat" is removed would eat " sat", so the text
  // must be inserted whatever the mode, and the mode left as it was.
  ASSERT_TRUE(ReplaceAtCursor(b, 3, Text("lion")));
  EXPECT_EQ(b.Line(1).Text(), "the lion sat");
  EXPECT_FALSE(b.InsertMode);
}

TEST_F(Replace, RefusedInAFullBufferPutsEverythingBack) {
  Lines full(20, "aaaa bbbb cccc dddd");
  full[0] = "aaaa bbbb cccc dddd~";
  Setup(full, 1, 6);
  b.BlockBegin = 2;
  b.BlockEnd = 3;
  ASSERT_FALSE(ReplaceAtCursor(b, 4, Text("bbbbbbbbbbbbbbbbbbbb")));
  Lines expected = full;
  EXPECT_EQ(Dump(b), expected);
  EXPECT_EQ(b.CurCol, 6);
  EXPECT_EQ(b.BlockBegin, 2);
}

}  // namespace
}  // namespace dv
