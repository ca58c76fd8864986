#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "buffer_test_lines.h"
#include "save/lines_file.h"
#include "temp_dir.h"
#include "unprivileged.h"

namespace dv {
namespace {

struct LinesFile : ::testing::Test {
  test::TempDir dir;
  MessageBuffer b{20};
  void SetUp() override { test::Load(b, {"one", "two~", "three", "four"}); }
  SaveStatus Write(int first, int last, LinesFileMode mode = LinesFileMode::Create) {
    return WriteLinesToFile(b, first, last, kPlainForm, dir / "OUT.TXT", mode);
  }
};

TEST_F(LinesFile, WritesTheRangeInMessageFileForm) {
  b.Line(3).Assign("three", "00110");
  ASSERT_TRUE(Write(2, 3).Ok());
  EXPECT_EQ(dir.Read("OUT.TXT"), "two\r\nth\x03" "1re\x03" "0e\r\n");
  ASSERT_TRUE(Write(4, 4, LinesFileMode::Append).Ok());
  EXPECT_EQ(dir.Read("OUT.TXT"), "two\r\nth\x03" "1re\x03" "0e\r\nfour\r\n");
  ASSERT_TRUE(Write(1, 0).Ok());  // an empty text makes an empty file
  EXPECT_EQ(dir.Read("OUT.TXT"), "");
}

// A block ending in the first half of a cut word was written with no line
// end at all, so the next block appended glued onto the word ("abcdefghijone");
// one followed by an emptied line swallowed that empty line.
// With the unseen rest of the message after it (the whole text), the word
// still runs on into that rest.
TEST_F(LinesFile, LastLineCutInsideAWordStillEndsItsLine) {
  test::Load(b, {"abcdefghij+", "klm", "one"});
  ASSERT_TRUE(Write(1, 1).Ok());
  ASSERT_TRUE(Write(3, 3, LinesFileMode::Append).Ok());
  EXPECT_EQ(dir.Read("OUT.TXT"), "abcdefghij\r\none\r\n");
  test::Load(b, {"abcdefghij+", "", "one"});  // the rest of the word deleted
  ASSERT_TRUE(Write(1, 3).Ok());
  EXPECT_EQ(dir.Read("OUT.TXT"), "abcdefghij\r\n\r\none\r\n");
  test::Load(b, {"abcdefghij+", "klm", "one"});
  MessageTail tail{"klm\r\n", ""};
  ASSERT_TRUE(WriteLinesToFile(b, 1, 1, HostFormOf(1), dir / "OUT.TXT", LinesFileMode::Create, &tail).Ok());
  EXPECT_EQ(dir.Read("OUT.TXT"), "abcdefghijklm\r\n");
}

TEST_F(LinesFile, FailuresSayWhyAndLeaveTheOldFile) {
  dir.Write("OUT.TXT", "old");
  test::RunUnprivileged(dir.Path(), [&] {
    ::chmod((dir / "OUT.TXT").c_str(), 0444);
    ASSERT_NE(::access((dir / "OUT.TXT").c_str(), W_OK), 0);
    SaveStatus status = Write(1, 2);
    EXPECT_FALSE(status.Ok());
    EXPECT_NE(status.message.find("OUT.TXT"), std::string::npos);
    EXPECT_FALSE(Write(1, 2, LinesFileMode::Append).Ok());
    EXPECT_EQ(dir.Read("OUT.TXT"), "old");
  });
}

TEST_F(LinesFile, NoFileWhereThereIsNoPlaceForOne) {
  for (std::string path : {dir.Path(), dir / "no/such/dir/X"}) {
    SaveStatus status = WriteLinesToFile(b, 1, 2, kPlainForm, path, LinesFileMode::Create);
    EXPECT_FALSE(status.Ok()) << path;
    EXPECT_NE(status.message.find(path), std::string::npos);
  }
  EXPECT_EQ(test::Dump(b), (test::Lines{"one", "two~", "three", "four"}));
}

TEST_F(LinesFile, AppendDoesNotFollowALinkInTheLastComponent) {
  dir.Write("REAL.TXT", "real\r\n");
  ::symlink((dir / "REAL.TXT").c_str(), (dir / "OUT.TXT").c_str());
  EXPECT_FALSE(Write(1, 1, LinesFileMode::Append).Ok());
  EXPECT_EQ(dir.Read("REAL.TXT"), "real\r\n");
}

}  // namespace
}  // namespace dv
