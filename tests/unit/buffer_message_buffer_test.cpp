#include <gtest/gtest.h>

#include <utility>

#include "buffer/message_buffer.h"

namespace dv {
namespace {

LineRecord Rec(std::string_view text, std::string_view colours = "") {
  LineRecord r;
  r.Assign(text, colours);
  return r;
}

// Empty records take up room too: after eight lines, two empty ones bring LastLine to 10, so the
// third is refused.
TEST(BufferLines, InsertUntilFullThenRefused) {
  MessageBuffer b(10);
  for (int i = 1; i <= 8; ++i) b.InsertLine(i, Rec("x"));
  EXPECT_TRUE(b.InsertLine(9, LineRecord{}));
  EXPECT_TRUE(b.InsertLine(9, LineRecord{}));
  EXPECT_FALSE(b.InsertLine(9, LineRecord{}));
  EXPECT_EQ(b.LastLine, b.MaxLines());
  EXPECT_FALSE(b.InsertLine(11, Rec("y")));
}

TEST(BufferLines, InsertBeyondLastAndDelete) {
  MessageBuffer b(50);
  for (int i = 1; i <= 10; ++i) b.InsertLine(i, Rec(std::to_string(i)));
  b.InsertLine(30, Rec("thirty"));
  EXPECT_EQ(b.LastLine, 30);
  EXPECT_EQ(b.Line(30).Text(), "thirty");
  b.DeleteLine(40);  // empty line below the last in use
  EXPECT_EQ(b.LastLine, 30);

  MessageBuffer one(5);
  one.InsertLine(1, Rec("only"));
  one.DeleteLine(1);
  EXPECT_EQ(one.LastLine, 0);
  EXPECT_TRUE(one.Line(5).Empty());
}

TEST(BufferLines, BlockMarksFollowInsertAndDelete) {
  MessageBuffer b(20);
  for (int i = 1; i <= 10; ++i) b.InsertLine(i, Rec(std::to_string(i)));
  b.BlockBegin = 4;
  b.BlockEnd = 6;
  b.InsertLine(4, Rec("new"));
  EXPECT_EQ(b.BlockBegin, 5);
  EXPECT_EQ(b.BlockEnd, 7);
  b.DeleteLine(5);  // the block's first line itself: the next line becomes the first
  EXPECT_EQ(b.BlockBegin, 5);
  EXPECT_EQ(b.BlockEnd, 6);
  EXPECT_EQ(b.Line(5).Text(), "5");
}

TEST(BufferLines, BlockMarkOnTheLastLineStaysInsideTheBuffer) {
  MessageBuffer b(5);
  b.InsertLine(1, Rec("x"));
  b.BlockBegin = 4;
  b.BlockEnd = 5;
  // One line is in use, so there is room; the marks 4 and 5 would become 5 and 6, and the second
  // is held at 5.
  b.InsertLine(1, Rec("y"));
  EXPECT_EQ(b.BlockBegin, 5);
  EXPECT_EQ(b.BlockEnd, 5);
}

TEST(BufferLines, InsertPiecePadsInLastColour) {
  MessageBuffer b(5);
  b.InsertLine(1, Rec("abc", "004"));
  // Columns 4 to 9 are filled with blanks in colour 4, taken from the "c", before the x lands in
  // column 10.
  b.InsertPiece(MakePiece('x', '2'), 1, 10);
  EXPECT_EQ(b.Line(1).Text(), "abc      x");
  EXPECT_EQ(b.Line(1).Colours(), "0044444442");
  b.InsertMode = false;
  b.InsertPiece(MakePiece('y', '1'), 1, 12);
  EXPECT_EQ(b.Line(1).Text(), "abc      x y");
  LineRecord full = Rec(std::string(81, 'a'));
  b.InsertMode = true;
  b.InsertPieceInto(MakePiece('b', '0'), full, 1);
  EXPECT_EQ(full.Length(), 81);
  EXPECT_EQ(full.CharAt(1), 'b');
}

// What the undo history compares with: a record reads as it was at the last
// ForgetChanges until then, however often it is changed meanwhile; a record
// never made reads as an empty, hard-ended line, before and after.
TEST(BufferLines, RecordAsItWasHoldsUntilChangesAreForgotten) {
  MessageBuffer b(5);
  b.Line(1).Assign("one", "");
  b.ForgetChanges();
  const std::uint16_t first = b.RecordOf(1), third = b.RecordOf(3);
  EXPECT_FALSE(b.MayHaveChanged(first));
  EXPECT_EQ(b.RecordAsItWas(first).Text(), "one");
  b.Line(1).Assign("two", "");
  b.Line(1).HardEnd = false;
  b.Line(1).Assign("three", "");
  EXPECT_TRUE(b.MayHaveChanged(first));
  EXPECT_EQ(b.RecordAsItWas(first).Text(), "one");
  EXPECT_TRUE(b.RecordAsItWas(first).HardEnd);
  EXPECT_TRUE(std::as_const(b).Line(3).Empty());
  EXPECT_TRUE(std::as_const(b).Line(3).HardEnd);
  b.Line(3).Assign("new", "");
  EXPECT_TRUE(b.RecordAsItWas(third).Empty());
  b.ForgetChanges();
  EXPECT_EQ(b.RecordAsItWas(first).Text(), "three");
  EXPECT_FALSE(b.RecordAsItWas(first).HardEnd);
  EXPECT_EQ(b.RecordAsItWas(third).Text(), "new");
}

TEST(BufferCursor, MoveCursorToIsTheOneClamp) {
  using Columns = MessageBuffer::Columns;
  struct Case {
    int line, col;
    Columns columns;
    int wantLine, wantCol;
    bool pastEnd;
  };
  // Line 2 holds "abc"; the buffer has 10 lines.
  const Case cases[] = {
      {2, 3, Columns::Free, 2, 3, false},
      {2, 40, Columns::Free, 2, 40, false},       // past the text: typing there pads the line
      {2, 40, Columns::WithinText, 2, 4, false},  // just after the text
      {0, -5, Columns::Free, 1, 1, false},
      {11, 1, Columns::Free, 10, 1, true},        // past the last line: it moves up
      {12, 9, Columns::WithinText, 10, 1, true},  // the last line is empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line << "," << c.col);
    MessageBuffer b(10);
    b.InsertLine(2, Rec("abc"));
    EXPECT_EQ(b.MoveCursorTo(c.line, c.col, c.columns), c.pastEnd);
    EXPECT_EQ(b.CurLine, c.wantLine);
    EXPECT_EQ(b.CurCol, c.wantCol);
  }
}

TEST(BufferCursor, LastLineWithTextAndInUse) {
  MessageBuffer b(10);
  b.InsertLine(1, Rec("text"));
  b.InsertLine(2, Rec("   "));
  b.RecountLastLine();
  EXPECT_EQ(b.LastLine, 2);  // blanks are text to the buffer
  EXPECT_EQ(b.LastLineWithText(MessageText::Blanks::AreNot), 1);
  // Text put on the cursor's line past LastLine is taken in; an empty line is not.
  b.MoveCursorTo(5, 1);
  EXPECT_EQ(b.LastLineInUse(), 2);
  b.Line(5).Assign("x", "0");
  EXPECT_EQ(b.LastLineInUse(), 5);
  b.TakeInCursorLine();
  EXPECT_EQ(b.LastLine, 5);
  // A cursor past the last line of a full buffer never takes LastLine past it.
  MessageBuffer full(3);
  for (int n = 1; n <= 3; ++n) full.InsertLine(n, Rec("y"));
  full.CurLine = 4;
  full.TakeInCursorLine();
  EXPECT_EQ(full.LastLine, 3);
}

TEST(BufferLines, DifferenceCounts) {
  EXPECT_EQ(FirstDifference(Rec("abc"), Rec("abd")), 3);
  // When one text begins the other, the first difference is the column just past the shorter one,
  // here 3 + 1.
  EXPECT_EQ(FirstDifference(Rec("abc"), Rec("abcde")), 4);
  EXPECT_EQ(DifferenceCount(Rec("abc"), Rec("abcde")), 2);
  EXPECT_EQ(DifferenceCount(Rec("abc", "000"), Rec("abc", "010")), 1);
  EXPECT_EQ(DifferenceCount(Rec(""), Rec("abc")), 3);
}

}  // namespace
}  // namespace dv
