/*
 * Checks how ReflowParagraph refills the paragraph under the cursor and which lines StandsApart
 * keeps out of it. The table compares both the lines and the cursor, which has to stay on the same
 * character when that character moves. In the line lists a trailing ~ marks a soft end, + a soft
 * end inside a word, and no mark a hard end.
 */
#include <gtest/gtest.h>

#include "buffer/paragraph_reflow.h"
#include "buffer_test_lines.h"

namespace dv {
namespace {

using test::Dump;
using test::Lines;
using test::LoadNarrow;

struct Case {
  const char* name;
  Lines before;
  int line, col;  // the cursor
  Lines after;
  int afterLine, afterCol;
};

// LineWidth 10: a reflow fills a line while it stays below 10 characters.
TEST(ParagraphReflow, JoinsAndRefillsTheParagraphUnderTheCursor) {
  const Case cases[] = {
      {"ragged hard lines become one paragraph with soft ends",
       {"aa bb", "cc", "dd ee ff", "gg"}, 2, 1, {"aa bb cc~", "dd ee ff~", "gg"}, 1, 7},
      {"up to an empty line on either side; the cursor keeps its character",
       {"xx", "", "aa", "bb cc", "dd", "", "yy"}, 4, 4, {"xx", "", "aa bb cc~", "dd", "", "yy"}, 3, 7},
      {"a quoted and a centred line stand apart",
       {"> q1", "aa", "bb", "/C:mid", "cc"}, 3, 1, {"> q1", "aa bb", "/C:mid", "cc"}, 2, 4},
      {"an indented line opens the next paragraph",
       {"aa", "bb", "  cc", "dd"}, 1, 1, {"aa bb", "  cc", "dd"}, 1, 1},
      {"on an indented line: its own paragraph",
       {"aa", "  cc", "dd"}, 2, 3, {"aa", "  cc dd"}, 2, 3},
      {"a word cut at a soft end is joined without a blank",
       {"aaaaaaaaaa+", "bbb", "cc"}, 1, 1, {"aaaaaaaaaa+", "bbb cc"}, 1, 1},
      {"trailing blanks do not pile up",
       {"aa   ", "bb  ", "cc"}, 3, 2, {"aa bb cc"}, 1, 8},
      {"an empty line: nothing to reflow", {"aa", "", "bb"}, 2, 1, {"aa", "", "bb"}, 2, 1},
      {"a filled paragraph stays as it is",
       {"aa bb cc~", "dd"}, 2, 1, {"aa bb cc~", "dd"}, 2, 1},
  };
  for (const Case& c : cases) {
    MessageBuffer b(50);
    LoadNarrow(b, c.before);
    b.CurLine = c.line;
    b.CurCol = c.col;
    // Done is expected even where there is nothing to reflow.
    EXPECT_EQ(ReflowParagraph(b, ">"), EditStatus::Done) << c.name;
    EXPECT_EQ(Dump(b), c.after) << c.name;
    EXPECT_EQ(b.CurLine, c.afterLine) << c.name;
    EXPECT_EQ(b.CurCol, c.afterCol) << c.name;
  }
}

TEST(ParagraphReflow, ColoursGoWithTheirCharacters) {
  MessageBuffer b(50);
  LoadNarrow(b, {"", "", "", "x"});
  b.Line(1).Assign("aa b", "1122");
  b.Line(2).Assign("cc", "33");
  b.CurLine = 1;
  ReflowParagraph(b, ">");
  EXPECT_EQ(b.Line(1).Text(), "aa b cc");
  EXPECT_EQ(b.Line(1).Colours(), "1122233");  // the joining blank in the colour before it
  EXPECT_EQ(Dump(b), (Lines{"aa b cc", "", "x"}));
}

TEST(ParagraphReflow, TheQuotePrefixAsTheTextShowsIt) {
  EXPECT_TRUE(StandsApart("JD: said so", "JD:"));
  EXPECT_TRUE(StandsApart("JD: said so", "JD: "));  // blanks after the prefix are not asked for
  // A line starting with ">" counts as quoted whatever prefix is passed.
  EXPECT_TRUE(StandsApart(">> nested", "JD:"));
  EXPECT_FALSE(StandsApart("said so", "JD:"));
  // An empty prefix matches no line; otherwise ordinary text would stand apart too.
  EXPECT_FALSE(StandsApart("said so", ""));
  EXPECT_TRUE(StandsApart("", ""));
  // A centred line stands apart in any case of its mark, as it is shown and stored centred.
  EXPECT_TRUE(StandsApart("/C:mid", ""));
  EXPECT_TRUE(StandsApart("/c:mid", ""));
}

}  // namespace
}  // namespace dv
