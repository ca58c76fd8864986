#include <gtest/gtest.h>

#include "buffer/line_editing.h"
#include "buffer/word_wrap.h"
#include "buffer_test_lines.h"

namespace dv {
namespace {

using test::Dump;
using test::Lines;
using test::Load;
using test::LoadNarrow;

struct Narrow : ::testing::Test {
  MessageBuffer b{50};
  void SetUp() override { b.LineWidth = 10; }
  void At(int line, int col) {
    b.CurLine = line;
    b.CurCol = col;
  }
  void Type(std::string_view text) {
    for (char ch : text) ASSERT_EQ(TypeCharacter(b, ch, false), EditStatus::Done) << ch;
  }
  void ExpectCursor(int line, int col) {
    EXPECT_EQ(b.CurLine, line);
    EXPECT_EQ(b.CurCol, col);
  }
};

TEST_F(Narrow, TypingPastTheMarginWrapsTheLastWord) {
  Type("aaaa bbbb c");
  EXPECT_EQ(Dump(b), (Lines{"aaaa bbbb~", "c"}));
  ExpectCursor(2, 2);
}

TEST_F(Narrow, UnbrokenWordIsCutAtTheMargin) {
  Load(b, {"aaaaaaaaaa"});
  At(1, 11);
  Type("x");
  EXPECT_EQ(Dump(b), (Lines{"aaaaaaaaaa+", "x"}));
  ExpectCursor(2, 2);
}

// A reflow joins the two halves of a cut word again, never with a blank
// between them ("abcdefg hijkl" was the fault).
TEST_F(Narrow, ReflowKeepsACutWordWhole) {
  Type("abcdefghijkl mn");
  EXPECT_EQ(Dump(b), (Lines{"abcdefghij+", "kl mn"}));
  At(1, 1);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(DeleteChar(b), EditStatus::Done);
  EXPECT_EQ(Dump(b), (Lines{"defghijkl~", "mn"}));
  Load(b, {"abcdefghij+", "klmnopqrst+", "uv"});
  At(1, 1);
  ASSERT_EQ(DeleteChar(b), EditStatus::Done);
  EXPECT_EQ(Dump(b), (Lines{"bcdefghij+", "klmnopqrst+", "uv"}));  // no room: nothing moves
  Load(b, {"abcdef+", "gh ijklmnop"});
  At(1, 7);
  ASSERT_EQ(DeleteChar(b), EditStatus::Done);  // at the end of the line: the word goes on
  EXPECT_EQ(Dump(b), (Lines{"abcdefgh~", "ijklmnop"}));
}

// A blank typed in front of the rest of a cut word, then a key typed earlier
// in the line (which trims the line's plain trailing blanks): the blank was
// lost and the two words saved as one ("X Xecmdj").
TEST_F(Narrow, BlankBeforeTheRestOfACutWordSurvivesTheTrim) {
  Load(b, {"abcdX+", "efghij"});
  At(1, 6);
  Type(" ");
  At(1, 5);
  Type("Y");
  EXPECT_EQ(Dump(b), (Lines{"abcdYX~", "efghij"}));
}

TEST_F(Narrow, SpacePastTheMarginOpensAnEmptyLine) {
  Load(b, {"aaaa bbbbb"});
  At(1, 11);
  Type(" ");
  EXPECT_EQ(Dump(b), (Lines{"aaaa bbbbb~", ""}));
  ExpectCursor(2, 1);
}

TEST_F(Narrow, InsertWithoutSpaceBeforeTheMarginBreaksAfterTheCursor) {
  Load(b, {"ab cdefghi~", "jk lm"});
  At(1, 5);
  Type("X");
  EXPECT_EQ(Dump(b), (Lines{"ab cX+", "defghi jk~", "lm"}));
  ExpectCursor(1, 6);
}

// A split line that ended its paragraph hands its hard end to the tail, so
// the paragraph after it stays where it was.
TEST_F(Narrow, SplitOfAHardLineDoesNotPullUpTheNextParagraph) {
  Load(b, {"aaaa bbbb", "cc"});
  At(1, 1);
  Type("yx");
  EXPECT_EQ(Dump(b), (Lines{"yxaaaa~", "bbbb", "cc"}));
}

// Typing at the end of a soft line keeps the paragraph one: the wrapped word
// goes on filling from the lines below.
TEST_F(Narrow, WrapAtTheEndOfASoftLineKeepsTheParagraph) {
  Load(b, {"aaaa bbbbb~", "cc dd"});
  At(1, 11);
  Type("x");
  EXPECT_EQ(Dump(b), (Lines{"aaaa~", "bbbbbx cc~", "dd"}));
  ExpectCursor(2, 7);
}

TEST_F(Narrow, BackspaceAtColumnOne) {
  Load(b, {"abc", "", "def"});
  At(3, 1);
  Backspace(b);  // after an empty line: the empty line goes
  EXPECT_EQ(Dump(b), (Lines{"abc", "def"}));
  ExpectCursor(2, 1);
  Backspace(b);  // after text: join and reflow
  EXPECT_EQ(Dump(b), (Lines{"abc def"}));
  ExpectCursor(1, 4);

  Load(b, {"aaaa", "bbbb cccc"});
  At(2, 1);
  Backspace(b);  // only the word that fits moves up
  EXPECT_EQ(Dump(b), (Lines{"aaaa bbbb~", "cccc"}));
}

TEST_F(Narrow, DeletionReflowsTheRestOfTheParagraph) {
  Load(b, {"aaa bbb~", "cc dddddd~", "ee", "next"});
  At(1, 5);
  DeleteChar(b);
  EXPECT_EQ(Dump(b), (Lines{"aaa bb cc~", "dddddd ee", "next"}));
}

TEST_F(Narrow, DeleteCharAfterTheEndJoinsOrRemovesTheNextLine) {
  Load(b, {"abc", "", "def"});
  At(1, 4);
  DeleteChar(b);
  EXPECT_EQ(Dump(b), (Lines{"abc", "def"}));
  DeleteChar(b);
  EXPECT_EQ(Dump(b), (Lines{"abc def"}));
}

TEST_F(Narrow, EnterSplitsAndTheTailKeepsTheParagraphEnd) {
  Load(b, {"abc def~", "gh"});
  At(1, 5);
  Enter(b);
  EXPECT_EQ(Dump(b), (Lines{"abc ", "def gh"}));
  ExpectCursor(2, 1);
  EXPECT_TRUE(b.Scratch().Empty());
  At(2, 7);
  Enter(b);
  EXPECT_EQ(Dump(b), (Lines{"abc ", "def gh", ""}));
  ExpectCursor(3, 1);
}

TEST_F(Narrow, TabStops) {
  b.LineWidth = 20;
  Load(b, {"ab"});
  At(1, 3);
  Tab(b);
  EXPECT_EQ(Dump(b), (Lines{"ab   "}));
  ExpectCursor(1, 6);
  At(1, 15);  // LineWidth - TabWidth: no tab any more
  Tab(b);
  ExpectCursor(1, 15);
  b.InsertMode = false;
  At(1, 1);
  Tab(b);
  EXPECT_EQ(Dump(b), (Lines{"ab   "}));
  ExpectCursor(1, 6);
}

TEST_F(Narrow, OverwritePastTheEndPadsInTheLastColour) {
  b.Line(1).Assign("abc", "004");
  b.LastLine = 1;
  b.InsertMode = false;
  b.CurColour = '2';
  At(1, 6);
  Type("x");
  EXPECT_EQ(b.Line(1).Text(), "abc  x");
  EXPECT_EQ(b.Line(1).Colours(), "004442");
  At(1, 1);
  Type("Z");
  EXPECT_EQ(b.Line(1).Text(), "Zbc  x");
}

TEST_F(Narrow, TypingBeforeTrailingPlainSpacesDropsThem) {
  b.Line(1).Assign("ab   ", "00002");
  b.LastLine = 1;
  At(1, 2);
  Type("x");
  EXPECT_EQ(b.Line(1).Text(), "axb   ");  // the coloured space stops the trim
  b.Line(1).Assign("ab   ", "");
  At(1, 2);
  Type("y");
  EXPECT_EQ(b.Line(1).Text(), "ayb");
}

TEST(SplitAtWord, BreakRules) {
  struct Case {
    const char* text;
    int col;
    const char* kept;
    const char* moved;
    bool inWord;
  } cases[] = {
      {"aaaa bbbb c", 11, "aaaa bbbb ", "c", false},  // cursor at the end: last space
      {"aaaa bbbbbb", 3, "aaaa ", "bbbbbb", false},    // space after the cursor
      {"ab cdefghij", 5, "ab cd", "efghij", true},     // none after the cursor: right after it
      {"aaaaaaaaaaa", 11, "aaaaaaaaaa", "a", true},    // no space at all: cut at the margin
  };
  for (const Case& c : cases) {
    LineRecord src, dst;
    src.Assign(c.text, "");
    dst.HardEnd = false;
    EXPECT_EQ(SplitAtWord(src, dst, c.col, 10), c.inWord) << c.text;
    EXPECT_EQ(src.Text(), c.kept) << c.text;
    EXPECT_EQ(dst.Text(), c.moved) << c.text;
    EXPECT_FALSE(dst.HardEnd);
  }
}

// With no line to take a split-off tail, the keystroke changes nothing.
TEST(NoFreeLine, RefusedKeystrokesChangeNothing) {
  MessageBuffer full(3);
  struct Case {
    const char* what;
    int line, col;
    EditStatus (*op)(MessageBuffer&);
  } cases[] = {
      {"type at the margin, buffer full", 1, 11, [](MessageBuffer& m) { return TypeCharacter(m, 'x', false); }},
      {"type in the middle, buffer full", 2, 3, [](MessageBuffer& m) { return TypeCharacter(m, 'x', false); }},
      {"type on the last line", 3, 11, [](MessageBuffer& m) { return TypeCharacter(m, 'x', false); }},
      {"colour code on the last line", 3, 5, [](MessageBuffer& m) { return TypeCharacter(m, '4', true); }},
      {"enter inside a line, buffer full", 2, 4, Enter},
      {"enter after the end of the last line", 3, 11, Enter},
      {"tab in a full line", 1, 2, Tab},
  };
  for (const Case& c : cases) {
    LoadNarrow(full, {"aaaa bbbbb~", "cccc ddddd~", "eeeeeeeeee"});
    full.CurLine = c.line;
    full.CurCol = c.col;
    EXPECT_EQ(c.op(full), EditStatus::Refused) << c.what;
    EXPECT_EQ(Dump(full), (Lines{"aaaa bbbbb~", "cccc ddddd~", "eeeeeeeeee"})) << c.what;
    EXPECT_EQ(full.CurLine, c.line) << c.what;
    EXPECT_EQ(full.CurCol, c.col) << c.what;
  }
}

TEST(NoFreeLine, EnterAtTheEndOfAFullBufferOnlyMoves) {
  MessageBuffer full(2);
  Load(full, {"abc~", "def"});
  full.CurCol = 4;
  EXPECT_EQ(Enter(full), EditStatus::Done);
  EXPECT_EQ(Dump(full), (Lines{"abc", "def"}));
  EXPECT_EQ(full.CurLine, 2);
  EXPECT_EQ(full.CurCol, 1);
}

// The code byte's own split used the last free line; the character then has
// no room, and the code byte must not stay behind on its own.
TEST(NoFreeLine, ColourCodeWhoseCharacterHasNoRoomLeavesNoStrayCode) {
  MessageBuffer two(2);
  LoadNarrow(two, {"abcdefghij"});
  two.CurCol = 10;
  EXPECT_EQ(TypeCharacter(two, 'x', true), EditStatus::Refused);
  // The word is still one: the cut inside it is an in-word soft end.
  EXPECT_EQ(Dump(two), (Lines{"abcdefghi+", "j"}));
  EXPECT_EQ(two.CurCol, 10);
}

// Overwriting the last character with the code byte replaced it; refusing
// the character must bring it back, not just drop the code byte.
TEST(NoFreeLine, RefusedOverwrittenColourCodeRestoresTheLine) {
  MessageBuffer one(1);
  LoadNarrow(one, {"abcdefghij"});
  one.InsertMode = false;
  one.CurCol = 10;
  EXPECT_EQ(TypeCharacter(one, 'x', true), EditStatus::Refused);
  EXPECT_EQ(Dump(one), (Lines{"abcdefghij"}));
  EXPECT_EQ(one.CurCol, 10);
}

TEST(Reformat, WrapIntoTheLastLineEndsItHard) {
  MessageBuffer b(2);
  LoadNarrow(b, {"aaaa bbbbb~"});  // a soft line whose paragraph would go on
  b.CurCol = 11;
  EXPECT_EQ(TypeCharacter(b, 'x', false), EditStatus::Done);
  EXPECT_EQ(Dump(b), (Lines{"aaaa~", "bbbbbx"}));
}

}  // namespace
}  // namespace dv
