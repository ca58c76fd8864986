/*
 * Checks the small files that tell the host how an edit ended: RESULT.ED as text lines and
 * FEDIT.INF as a fixed-size binary record. The contents are checked on their own first, then
 * WriteResultFiles is run for each setting, and at last with a seam that makes its file calls
 * fail.
 */
#include <gtest/gtest.h>

#include "save/result_files.h"
#include "save_support.h"

namespace dv {
namespace {

using testing::DirectoryEntries;
using testing::FailingSeam;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The 84 bytes are a length byte, 80 title bytes, a zero byte and a two-byte flag, low byte first.
// SaveYes is 1 and SaveNo is -1, stored as ff ff. The flag stays at offset 82 even for a short
// title.
TEST(SaveResultFiles, FeditRecordOfALongTitle) {
  std::string title = std::string(80, 'T') + "extra";
  std::string record = FeditRecord(SaveFlag::SaveYes, title);
  ASSERT_EQ(record.size(), 84u);
  EXPECT_EQ(static_cast<unsigned char>(record[0]), 80);
  EXPECT_EQ(record.substr(1, 80), std::string(80, 'T'));
  EXPECT_EQ(record[81], '\0');
  EXPECT_EQ(record.substr(82), std::string("\x01\x00", 2));
  std::string shortRecord = FeditRecord(SaveFlag::SaveNo, "Hi");
  EXPECT_EQ(shortRecord.substr(0, 4), std::string("\x02Hi\0", 4));
  EXPECT_EQ(shortRecord.substr(82), "\xff\xff");
}

TEST(SaveResultFiles, WhatEachSettingLeavesOnDisk) {
  struct Case {
    const char* name;
    int result;
    SaveFlag flag;
    bool titleChanged;
    std::string resultEd, feditInf;  // "<missing>" when absent afterwards
  };
  using enum SaveFlag;
  const Case cases[] = {
      {"RESULT 0 touches nothing", 0, SaveYes, true, "stale", "stale"},
      {"RESULT 1 with /SY", 1, SaveYes, false, "1\r\nThe title\r\n", "stale"},
      {"RESULT 1 with /SN", 1, SaveNo, false, "-1\r\nThe title\r\n", "stale"},
      {"RESULT 1, new title", 1, NotGiven, true, "0\r\nThe title\r\n", "stale"},
      {"RESULT 1, nothing to tell: deleted", 1, NotGiven, false, "<missing>", "stale"},
      {"RESULT 2 with /SY", 2, SaveYes, false, "stale", FeditRecord(SaveYes, "The title")},
      {"RESULT 2, nothing to tell: left", 2, NotGiven, false, "stale", "stale"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Both files exist beforehand, which makes a file left alone ("stale") distinct from one
    // deleted ("<missing>").
    WriteBytes(dir / "RESULT.ED", "stale");
    WriteBytes(dir / "FEDIT.INF", "stale");
    EXPECT_TRUE(WriteResultFiles(c.flag, "The title", c.result, c.titleChanged, dir.Path()).Ok());
    EXPECT_EQ(ReadBytes(dir / "RESULT.ED"), c.resultEd);
    EXPECT_EQ(ReadBytes(dir / "FEDIT.INF"), c.feditInf);
  }
  TempDir empty;  // deleting a RESULT.ED that is not there is no failure
  EXPECT_TRUE(WriteResultFiles(SaveFlag::NotGiven, "t", 1, false, empty.Path()).Ok());
}

// The cut counts bytes, colour code included: of the 92 bytes given, the code's two and 78 of the
// x characters remain.
TEST(SaveResultFiles, TitleCutAndColoursKept) {
  std::string title = "\x03" "4" + std::string(90, 'x');
  EXPECT_EQ(ResultEdContents(SaveFlag::NotGiven, title), "0\r\n" + title.substr(0, 80) + "\r\n");
}

TEST(SaveResultFiles, FailedWriteLeavesTheOldFile) {
  TempDir dir;
  for (int result : {1, 2}) {
    std::string name = result == 1 ? "RESULT.ED" : "FEDIT.INF";
    WriteBytes(dir / name, "previous");
    // The seam writes at most 7 bytes a call, so the 10 bytes of RESULT.ED need at least two
    // writes and the 84 of FEDIT.INF at least twelve. "previous" is written once per file, so each
    // failure must leave it whole for the next round.
    for (int failAt = 1; failAt <= 3; ++failAt) {
      SCOPED_TRACE(name + " call " + std::to_string(failAt));
      FailingSeam seam(failAt);
      SaveStatus status = WriteResultFiles(SaveFlag::SaveYes, "title", result, false, dir.Path(), seam);
      ASSERT_FALSE(status.Ok());
      EXPECT_EQ(status.message, "\x03" "6Cannot write " + dir / name +
                                    " (No space left on device)\x03" "0");
      EXPECT_EQ(ReadBytes(dir / name), "previous");
    }
  }
  // The exact listing also shows that no temporary file stays behind after the failed writes.
  EXPECT_EQ(DirectoryEntries(dir.Path()), (std::vector<std::string>{"FEDIT.INF", "RESULT.ED"}));
}

}  // namespace
}  // namespace dv
