/*
 * Checks that putting a correction in place of a misspelt word keeps the rest of the message
 * intact. Each test loads lines into a MessageBuffer, calls ReplaceWord with a line, column and
 * length counted from 1, and compares the dumped text, the colours or both. A "~" at the end of a
 * line in these lists marks one that continues on the next, which decides what may be rewrapped.
 * The number given to MessageBuffer is how many lines it can hold.
 */
#include <gtest/gtest.h>

#include "buffer_test_lines.h"
#include "spell/word_replacement.h"

namespace dv {
namespace {

using test::Dump;
using test::Lines;
using test::Load;

struct ReplacementCase {
  const char* name;
  Lines before;
  int col, wordLength;
  std::string correction;
  Lines after;
};

class Replacement : public ::testing::TestWithParam<ReplacementCase> {};

TEST_P(Replacement, PutsTheCorrectionInAndRewraps) {
  const ReplacementCase& c = GetParam();
  // The result must not depend on the typing mode: overwriting would otherwise eat the text after
  // a longer correction.
  for (bool insertMode : {true, false}) {
    MessageBuffer b{20};
    b.LineWidth = 20;
    b.InsertMode = insertMode;
    Load(b, c.before);
    ASSERT_TRUE(ReplaceWord(b, 1, c.col, c.wordLength, Piece{c.correction, ""}));
    EXPECT_EQ(Dump(b), c.after) << (insertMode ? "insert" : "overwrite");
  }
}

// The margin is 20. "aaaa bbbbbbbb cccc dddd" has 23 characters, so "dddd" moves down, but "x"
// stays apart because no "~" joins it. "a one two three four" would fill exactly 20 and still
// breaks before "four", while a run without blanks is cut only after 20 letters.
INSTANTIATE_TEST_SUITE_P(
    Spell, Replacement,
    ::testing::Values(
        // Characters next to the word are not word separators for the wrap.
        ReplacementCase{"BetweenPunctuation", {"well-knwn (teh)"}, 6, 4, "known",
                        {"well-known (teh)"}},
        ReplacementCase{"FirstWord", {"teh cat", "next"}, 1, 3, "the", {"the cat", "next"}},
        ReplacementCase{"LongerMovesNothingAfterIt", {"ab teh cd"}, 4, 3, "thee", {"ab thee cd"}},
        ReplacementCase{"ShorterPullsUpTheParagraph",
                        {"aaaa bbbbbbb cccc~", "dd ee", "ff"}, 6, 7, "b",
                        {"aaaa b cccc dd ee", "ff"}},
        ReplacementCase{"PastTheMarginWraps", {"aaaa bbbb cccc dddd", "x"}, 6, 4, "bbbbbbbb",
                        {"aaaa bbbbbbbb cccc~", "dddd", "x"}},
        ReplacementCase{"TypedWordsTakeSeveralLines", {"a bc d"}, 3, 2,
                        "one two three four five six seven eight nine",
                        {"a one two three~", "four five six seven~", "eight nine d"}},
        ReplacementCase{"UnbrokenTextIsCutAtTheMargin", {"x yz"}, 3, 2,
                        "abcdefghijklmnopqrstuvwxyz", {"x~", "abcdefghijklmnopqrst~", "uvwxyz"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpellReplacement, ColoursOfTheOldWordCarryOver) {
  // Extra letters repeat the last colour, surplus colours are cut off, and without any colour '0'
  // is used.
  EXPECT_EQ(FitColours("2233", 5), "22333");
  EXPECT_EQ(FitColours("2233", 2), "22");
  EXPECT_EQ(FitColours("", 3), "000");

  MessageBuffer b{5};
  Load(b, {"Hello wrld, here"});
  b.Line(1).Assign("Hello wrld, here", "0000002233000000");
  std::string word = ColoursAt(b.Line(1), 7, 4);
  EXPECT_EQ(word, "2233");
  ASSERT_TRUE(ReplaceWord(b, 1, 7, 4, Piece{"world", word}));
  EXPECT_EQ(b.Line(1).Text(), "Hello world, here");
  EXPECT_EQ(b.Line(1).Colours(), "00000022333000000");
}

TEST(SpellReplacement, FullBufferRefusesOnlyWhatNeedsANewLine) {
  MessageBuffer b{3};
  b.LineWidth = 20;
  Lines full{"aaaa bbbb cccc dddd", "two", "three"};
  Load(b, full);
  b.Line(1).Assign("aaaa bbbb cccc dddd", "1111222233334444555");
  ASSERT_TRUE(b.Full());

  // The longer word makes 23 characters and needs a fourth line, which the buffer cannot hold. The
  // refusal must leave text and colours untouched.
  EXPECT_FALSE(ReplaceWord(b, 1, 6, 4, Piece{"bbbbbbbb", "7"}));
  EXPECT_EQ(Dump(b), full);
  EXPECT_EQ(b.Line(1).Colours(), "1111222233334444555");

  // A word of equal length keeps the line at 19 characters, so a full buffer is no obstacle.
  EXPECT_TRUE(ReplaceWord(b, 1, 6, 4, Piece{"beep", "7"}));
  EXPECT_EQ(Dump(b), (Lines{"aaaa beep cccc dddd", "two", "three"}));

  // The last line of the buffer has no line after it to wrap into.
  MessageBuffer last{2};
  last.LineWidth = 10;
  Load(last, {"one", "ab cd"});
  EXPECT_FALSE(ReplaceWord(last, 2, 4, 2, Piece{"cdefghijkl", ""}));
  EXPECT_EQ(Dump(last), (Lines{"one", "ab cd"}));
}

}  // namespace
}  // namespace dv
