#include <gtest/gtest.h>

#include "buffer/block_ops.h"
#include "buffer_test_lines.h"

namespace dv {
namespace {

using test::Dump;
using test::Lines;
using test::Load;

// Lines "L1".."Ln", so every moved line shows where it came from.
Lines Numbered(int n) {
  Lines out;
  for (int i = 1; i <= n; ++i) out.push_back("L" + std::to_string(i));
  return out;
}

Lines Picked(std::initializer_list<int> order) {
  Lines out;
  for (int i : order) out.push_back("L" + std::to_string(i));
  return out;
}

struct Blocks : ::testing::Test {
  MessageBuffer b{20};
  void Mark(int begin, int end) {
    b.BlockBegin = begin;
    b.BlockEnd = end;
  }
  // Lines L1..Ln with the block marked begin..end.
  void Marked(int n, int begin, int end) {
    Load(b, Numbered(n));
    Mark(begin, end);
  }
};

TEST_F(Blocks, MoveDownClosesUpTheLinesBetween) {
  Marked(12, 3, 5);
  b.CurLine = 10;
  ASSERT_TRUE(MoveBlockTo(b, 10));
  EXPECT_EQ(Dump(b), Picked({1, 2, 6, 7, 8, 9, 3, 4, 5, 10, 11, 12}));
  EXPECT_EQ(b.BlockBegin, 7);
  EXPECT_EQ(b.BlockEnd, 9);
  EXPECT_EQ(b.CurLine, 10);
}

TEST_F(Blocks, MoveUpPutsTheBlockAtTheDestination) {
  Marked(10, 5, 7);
  ASSERT_TRUE(MoveBlockTo(b, 2));
  EXPECT_EQ(Dump(b), Picked({1, 5, 6, 7, 2, 3, 4, 8, 9, 10}));
  EXPECT_EQ(b.BlockBegin, 2);
  EXPECT_EQ(b.BlockEnd, 4);
}

TEST_F(Blocks, CopyUpLeavesTheMarksOnTheSource) {
  Marked(10, 5, 7);
  b.CurLine = 2;
  ASSERT_TRUE(CopyBlockTo(b, 2));
  EXPECT_EQ(Dump(b), Picked({1, 5, 6, 7, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(b.BlockBegin, 8);
  EXPECT_EQ(b.BlockEnd, 10);
  EXPECT_EQ(b.CurLine, 2);
}

TEST_F(Blocks, CopyDownBelowTheText) {
  Marked(4, 1, 2);
  ASSERT_TRUE(CopyBlockTo(b, 7));
  EXPECT_EQ(Dump(b), (Lines{"L1", "L2", "L3", "L4", "", "", "L1", "L2"}));
  EXPECT_EQ(b.BlockBegin, 1);
  EXPECT_EQ(b.BlockEnd, 2);
}

TEST_F(Blocks, RefusedPlacesChangeNothing) {
  struct Case {
    int begin, end, dest;
  } cases[] = {
      {5, 7, 6}, {5, 7, 7},    // inside the block
      {0, 7, 2}, {6, 5, 2},    // not a valid block
      {5, 7, 18}, {1, 1, 20},  // would reach MaxLines
  };
  for (const Case& c : cases) {
    Marked(10, c.begin, c.end);
    EXPECT_FALSE(CopyBlockTo(b, c.dest)) << c.begin << ".." << c.end << " to " << c.dest;
    EXPECT_FALSE(MoveBlockTo(b, c.dest));
    EXPECT_EQ(Dump(b), Numbered(10));
    EXPECT_EQ(b.BlockBegin, c.begin);
    EXPECT_EQ(b.BlockEnd, c.end);
  }
}

TEST_F(Blocks, AtTheBlocksOwnFirstLineCopyGoesBeforeItAndMoveChangesNothing) {
  Marked(8, 5, 7);
  ASSERT_TRUE(MoveBlockTo(b, 5));
  EXPECT_EQ(Dump(b), Numbered(8));
  EXPECT_EQ(b.BlockBegin, 5);
  ASSERT_TRUE(MoveBlockTo(b, 8));  // just after it: the same
  EXPECT_EQ(Dump(b), Numbered(8));
  EXPECT_EQ(b.BlockEnd, 7);
  ASSERT_TRUE(CopyBlockTo(b, 5));
  EXPECT_EQ(Dump(b), Picked({1, 2, 3, 4, 5, 6, 7, 5, 6, 7, 8}));
  EXPECT_EQ(b.BlockBegin, 8);
}

TEST_F(Blocks, CopyIntoAFullBufferStopsWhenItFills) {
  Marked(18, 1, 3);
  ASSERT_TRUE(CopyBlockTo(b, 10));
  EXPECT_EQ(b.LastLine, 20);
  EXPECT_EQ(b.Line(10).Text(), "L1");
  EXPECT_EQ(b.Line(11).Text(), "L2");
  EXPECT_EQ(b.Line(12).Text(), "L10");
}

// Moving by copying first would lose the lines the copy had no room for.
TEST_F(Blocks, MoveInAFullBufferLosesNoLine) {
  Marked(20, 2, 5);
  ASSERT_TRUE(MoveBlockTo(b, 12));
  EXPECT_EQ(Dump(b), Picked({1, 6, 7, 8, 9, 10, 11, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_EQ(b.BlockBegin, 8);
  EXPECT_EQ(b.BlockEnd, 11);
}

TEST_F(Blocks, DeleteTakesTheBlockAndLeavesBothMarksOnTheNextLine) {
  Marked(8, 3, 5);
  b.CurLine = 8;
  DeleteBlockLines(b);
  EXPECT_EQ(Dump(b), Picked({1, 2, 6, 7, 8}));
  EXPECT_EQ(b.CurLine, 3);
  EXPECT_EQ(b.BlockBegin, 3);
  EXPECT_EQ(b.BlockEnd, 3);
  EXPECT_EQ(b.Line(b.BlockBegin).Text(), "L6");
}

// "abcdefghij" + "klmnop" is one word cut in two ('+'). A block that took
// one half away, or came between the halves, left the other half cut: the
// save (which writes no line end there) glued it onto the next line, a word
// the writer never typed ("abcdefghijend"). Every seam that changes becomes
// a word gap; the seams that stay keep the word whole.
TEST_F(Blocks, CutWordHalvesParted) {
  struct Case {
    const char* what;
    int begin, end, dest;
    void (*op)(MessageBuffer&, int);
    Lines after;
  };
  auto move = [](MessageBuffer& m, int dest) { MoveBlockTo(m, dest); };
  auto copy = [](MessageBuffer& m, int dest) { CopyBlockTo(m, dest); };
  auto erase = [](MessageBuffer& m, int) { DeleteBlockLines(m); };
  const Case cases[] = {
      {"move the first half down", 2, 2, 5, move, {"top", "klmnop~", "mid", "abcdefghij~", "end"}},
      {"move the second half up", 3, 3, 1, move, {"klmnop~", "top", "abcdefghij~", "mid", "end"}},
      {"move both halves", 2, 3, 5, move, {"top", "mid", "abcdefghij+", "klmnop~", "end"}},
      {"move onto itself", 2, 2, 3, move, {"top", "abcdefghij+", "klmnop~", "mid", "end"}},
      {"copy the first half", 2, 2, 5, copy,
       {"top", "abcdefghij+", "klmnop~", "mid", "abcdefghij~", "end"}},
      {"copy between the halves", 4, 4, 3, copy, {"top", "abcdefghij~", "mid", "klmnop~", "mid", "end"}},
      {"delete the second half", 3, 3, 0, erase, {"top", "abcdefghij~", "mid", "end"}},
  };
  for (const Case& c : cases) {
    Load(b, {"top", "abcdefghij+", "klmnop~", "mid", "end"});
    Mark(c.begin, c.end);
    c.op(b, c.dest);
    EXPECT_EQ(Dump(b), c.after) << c.what;
  }
}

TEST_F(Blocks, DeleteWithoutAValidBlock) {
  Load(b, Numbered(8));
  b.CurLine = 7;
  DeleteBlockLines(b);  // nothing marked: nothing at all
  EXPECT_EQ(b.CurLine, 7);
  Mark(4, 0);  // only the begin: the cursor goes there, nothing goes
  DeleteBlockLines(b);
  EXPECT_EQ(b.CurLine, 4);
  EXPECT_EQ(Dump(b), Numbered(8));
}

}  // namespace
}  // namespace dv
