#include <gtest/gtest.h>

#include "buffer/message_buffer.h"

namespace dv {
namespace {

LineRecord Rec(std::string_view text, std::string_view colours = "") {
  LineRecord r;
  r.Assign(text, colours);
  return r;
}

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
  b.InsertLine(1, Rec("y"));
  EXPECT_EQ(b.BlockBegin, 5);
  EXPECT_EQ(b.BlockEnd, 5);
}

TEST(BufferLines, InsertPiecePadsInLastColour) {
  MessageBuffer b(5);
  b.InsertLine(1, Rec("abc", "004"));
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

TEST(BufferLines, DifferenceCounts) {
  EXPECT_EQ(FirstDifference(Rec("abc"), Rec("abd")), 3);
  EXPECT_EQ(FirstDifference(Rec("abc"), Rec("abcde")), 4);
  EXPECT_EQ(DifferenceCount(Rec("abc"), Rec("abcde")), 2);
  EXPECT_EQ(DifferenceCount(Rec("abc", "000"), Rec("abc", "010")), 1);
  EXPECT_EQ(DifferenceCount(Rec(""), Rec("abc")), 3);
}

}  // namespace
}  // namespace dv
