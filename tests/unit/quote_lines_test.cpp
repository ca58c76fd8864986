#include <gtest/gtest.h>

#include "quote/quote_lines.h"

namespace dv {
namespace {

TEST(CleanQuoteLine, Table) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"abc\b\bd", "ad"},                       // each backspace takes the byte before it
      {"\bab", "ab"},                           // a first backspace is only removed
      {"a\b\b\bb", "b"},                        // more backspaces than bytes before them
      {"x\x03" "4red\x03" "0", "x\x03" "4red\x03" "0"},  // colour codes stay
      {"tab\there\x01\x02\x0c\x7f", "tabhere\x7f"},       // other control bytes go
      {"\x82t\x82", "\x82t\x82"},               // PC characters stay
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanQuoteLine(c.in), c.out) << c.in;
}

TEST(QuotableLines, HeaderAndSkippedLinesTakeNoNumber) {
  std::vector<std::string> file = {"From: someone", "Subject: x", "one", "\x04" "kludge",
                                   "esc \x1b[2J here", "", "two\x04"};
  EXPECT_EQ(QuotableLines(file), (std::vector<std::string>{"one", "", "two\x04"}));
  EXPECT_TRUE(QuotableLines({"h1", "h2"}).empty());
  EXPECT_TRUE(QuotableLines({}).empty());
}

using Pieces = std::vector<std::string>;

TEST(QuoteOutLines, PrefixLeavesTheRestOfSeventyNineColumns) {
  const std::string longLine(100, 'x');
  // "^C0>" shows one column: 78 are left for the text, the word goes on below.
  EXPECT_EQ(QuoteOutLines(kDefaultQuotePrefix, longLine),
            (Pieces{"\x03" "0>" + std::string(78, 'x'), "\x03" "0>" + std::string(22, 'x')}));
  // Four visible columns leave 75.
  EXPECT_EQ(QuoteOutLines("JD> ", longLine)[0], "JD> " + std::string(75, 'x'));
  // A backspace in the prefix gives a column back.
  EXPECT_EQ(QuoteOutLines("ab\b>", longLine)[0], "ab\b>" + std::string(77, 'x'));
  // Colour codes take no column; the next piece goes on in the colour.
  std::string coloured = "\x03" "1" + std::string(80, 'y');
  EXPECT_EQ(QuoteOutLines("> ", coloured),
            (Pieces{"> \x03" "1" + std::string(77, 'y') + "\x03" "0", "> \x03" "1yyy\x03" "0"}));
  EXPECT_EQ(QuoteOutLines("> ", ""), (Pieces{"> "}));
}

// A paragraph the host kept on one line was quoted as its first 78 characters
// only; it is now wrapped at blanks into as many quoted lines as it needs.
TEST(QuoteOutLines, LongParagraphIsQuotedWhole) {
  std::string words;
  for (int i = 0; i < 30; ++i) words += "word" + std::to_string(i) + " ";
  words += "end";
  Pieces got = QuoteOutLines(">", words);
  std::string joined;
  for (const std::string& piece : got) {
    ASSERT_EQ(piece[0], '>');
    EXPECT_LE(piece.size(), 79u);
    EXPECT_NE(piece.back(), ' ');  // the blank at a break is the break
    joined += (joined.empty() ? "" : " ") + piece.substr(1);
  }
  EXPECT_EQ(joined, words);
  EXPECT_EQ(got.size(), 3u);
}

TEST(CutQuoteText, ColourIsPutBackOnlyWhenItWasChanged) {
  struct Case {
    std::string in;
    int width;
    std::string out;
  } cases[] = {
      {"ab\x03" "4cd", 10, "ab\x03" "4cd\x03" "0"},
      {"ab\x03" "4cd\x03" "0", 10, "ab\x03" "4cd\x03" "0"},
      {"ab\x03" "4cd", 2, "ab"},            // the code after the cut goes with the rest
      {"abc\x03", 10, "abc"},               // a colour code without its colour is dropped
      {"abc", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CutQuoteText(c.in, c.width), c.out) << c.in;
}

TEST(QuoteListLine, NumberRightAlignedInTheWidthOfTheCount) {
  EXPECT_EQ(QuoteListLine(7, 3, "seven"), "  7:seven");
  EXPECT_EQ(QuoteListLine(123, 3, std::string(90, 'z')), "123:" + std::string(75, 'z'));
  EXPECT_EQ(QuoteListLine(1, 1, "a\x03" "2b"), "1:a\x03" "2b\x03" "0");
  EXPECT_EQ(DigitCount(0), 1);
  EXPECT_EQ(DigitCount(9), 1);
  EXPECT_EQ(DigitCount(40), 2);
  EXPECT_EQ(DigitCount(1000), 4);
}

TEST(QuoteLineNumber, DefaultsAndLimits) {
  struct Case {
    std::string typed;
    long def, low, high, want;
  } cases[] = {
      {"", 5, 1, 40, 5},          // empty keeps the default
      {"0", 5, 1, 40, 1},         // raised to the lowest line
      {"999", 5, 1, 40, 40},      // lowered to the count
      {"12", 5, 1, 40, 12},
      {"  12", 5, 1, 40, 12},     // leading blanks skipped
      {"+12", 5, 1, 40, 12},
      {"-3", 5, 1, 40, 1},
      {"12abc", 5, 1, 40, 1},     // not wholly a number: 0
      {"12 ", 5, 1, 40, 1},
      {"   ", 5, 1, 40, 1},
      {"9999999999", 5, 1, 40, 40},
      {"30", 40, 20, 40, 30},     // the last line is kept at or above the first
      {"10", 40, 20, 40, 20},
      {"3", 1, 1, 0, 0},          // nothing to quote: lowered to 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuoteLineNumber(c.typed, c.def, c.low, c.high), c.want) << "'" << c.typed << "'";
}

}  // namespace
}  // namespace dv
