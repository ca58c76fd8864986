#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "records/user_files.h"
#include "records/user_index.h"
#include "records/user_record.h"
#include "temp_dir.h"

namespace dv {
namespace {

using test::TempDir;

std::uint16_t Le16(const std::string& s, std::size_t at) {
  return std::uint16_t(std::uint8_t(s[at]) | std::uint8_t(s[at + 1]) << 8);
}
std::uint32_t Index1Entry(const std::string& s, std::size_t slot) {
  return Le16(s, slot * 4) | std::uint32_t(Le16(s, slot * 4 + 2)) << 16;
}
ChainEntry Chain(const std::string& index2, std::size_t n) {
  return {Le16(index2, n * 6), Le16(index2, n * 6 + 2), Le16(index2, n * 6 + 4)};
}

TEST(RecordsUserIndex, Hashes) {
  struct Case { const char* name; std::uint16_t slot, number; } cases[] = {
      {"abc", 64, 25090}, {"", 1, 1}, {"a", 24, 97}, {"abb", 64, 25091}};
  for (const auto& c : cases) {
    EXPECT_EQ(SlotOf(c.name), c.slot) << c.name;
    EXPECT_EQ(NameNumber(c.name), c.number) << c.name;
  }
  EXPECT_EQ(SlotOf("\xff\xfe\xfd"), SlotOf("\xff\xfe\xfd"));  // bytes above 127 are unsigned
  EXPECT_GE(SlotOf("\xff\xff"), 1);
  EXPECT_LE(SlotOf("\xff\xff"), 2047);
}

UserRecord FullRecord() {
  UserRecord r;
  r.RecordName = "John Smith";
  r.TagLines[1] = "\x03" "4First tag\r";
  r.TagLines[2] = std::string(80, 'x');
  r.TagLines[3] = "/C:centred";
  r.LastTagUsed = 2;
  r.TagMode = 6;
  r.PrefLayout = 3;
  r.PrefRows = 50;
  r.PrefOverwrite = 1;
  r.PrefKeyFile = "WORDSTAR";
  r.PrefReply = 4;
  r.PrefEscapeWait = 7;
  r.PrefAskTag = 1;
  r.Unused[0] = 0xaa;
  r.Unused[118] = 0x55;
  return r;
}

TEST(RecordsUserRecord, ByteLayoutAndRoundTrip) {
  UserRecord r = FullRecord();
  std::string bytes = EncodeUserRecord(r);
  ASSERT_EQ(bytes.size(), 400u);
  EXPECT_EQ(bytes.substr(0, 11), "\x0a" "John Smith");
  EXPECT_EQ(bytes.substr(21, 2), "\x0c\x03");
  EXPECT_EQ(std::uint8_t(bytes[102]), 80);
  EXPECT_EQ(bytes.substr(183, 11), "\x0a/C:centred");
  const std::pair<std::size_t, int> bytesAt[] = {{264, 2}, {265, 6}, {266, 3}, {267, 50}, {268, 1},
                                                 {278, 4}, {279, 7}, {280, 1}, {281, 0xaa}, {399, 0x55}};
  for (auto [at, value] : bytesAt) EXPECT_EQ(std::uint8_t(bytes[at]), value) << at;
  EXPECT_EQ(bytes.substr(269, 9), "\x08WORDSTAR");
  EXPECT_EQ(DecodeUserRecord(bytes), r);
}

TEST(RecordsUserRecord, OverlongTextsAreCut) {
  UserRecord r;
  r.RecordName = std::string(25, 'n');
  r.TagLines[1] = std::string(90, 't');
  r.PrefKeyFile = "TOOLONGNAME";
  UserRecord back = DecodeUserRecord(EncodeUserRecord(r));
  EXPECT_EQ(back.RecordName, std::string(20, 'n'));
  EXPECT_EQ(back.TagLines[1], std::string(80, 't'));
  EXPECT_EQ(back.PrefKeyFile, "TOOLONGN");
  EXPECT_EQ(back.TagLines[2], "");  // the neighbour field is untouched

  std::string damaged(400, '\0');
  damaged[0] = char(200);  // a length byte beyond the field
  damaged[269] = char(255);
  EXPECT_EQ(DecodeUserRecord(damaged).RecordName.size(), 20u);
  EXPECT_EQ(DecodeUserRecord(damaged).PrefKeyFile.size(), 8u);
  EXPECT_EQ(DecodeUserRecord("\x03" "abc"), [] { UserRecord u; u.RecordName = "abc"; return u; }());
}

class UserFilesTest : public ::testing::Test {
 protected:
  CallerRecord Find(std::string_view name, std::uint16_t number) {
    CallerRecord c;
    RecordFileStatus st = FindUserRecord(home.Path(), name, number, c);
    EXPECT_TRUE(st.Ok()) << st.Path << " " << st.Errno;
    return c;
  }
  TempDir home;
};

TEST_F(UserFilesTest, FirstCallerMakesTheIndexFiles) {
  CallerRecord c = Find("John Smith", 12);
  EXPECT_EQ(c.UserRecordNumber, 1);
  EXPECT_EQ(c.Record.RecordName, "John Smith");
  std::string index1 = home.Read("INDEX1.TAG"), index2 = home.Read("INDEX2.TAG"),
              users = home.Read("USER.TAG");
  ASSERT_EQ(index1.size(), 8192u);
  ASSERT_EQ(index2.size(), 12u);
  ASSERT_EQ(users.size(), 800u);
  EXPECT_EQ(Index1Entry(index1, SlotOf("John Smith")), 1u);
  int usedSlots = 0;
  for (std::size_t s = 0; s < 2048; ++s) usedSlots += Index1Entry(index1, s) != 0;
  EXPECT_EQ(usedSlots, 1);
  ChainEntry zero = Chain(index2, 0), mine = Chain(index2, 1);
  EXPECT_EQ((std::array{zero.ChainUser, zero.ChainNext, zero.ChainRecord}), (std::array<std::uint16_t, 3>{0, 1, 0}));
  EXPECT_EQ((std::array{mine.ChainUser, mine.ChainNext, mine.ChainRecord}), (std::array<std::uint16_t, 3>{12, 0, 1}));
  EXPECT_EQ(users.substr(0, 400), std::string(400, '\0'));
  UserRecord expected;
  expected.RecordName = "John Smith";
  EXPECT_EQ(users.substr(400), EncodeUserRecord(expected));
}

TEST_F(UserFilesTest, CallersOfOneSlotAreChainedAndFoundAgain) {
  ASSERT_EQ(SlotOf("abc"), SlotOf("abb"));
  CallerRecord a = Find("abc", 100);
  CallerRecord b = Find("abb", 200);
  EXPECT_EQ(a.UserRecordNumber, 1);
  EXPECT_EQ(b.UserRecordNumber, 2);
  std::string index2 = home.Read("INDEX2.TAG");
  ASSERT_EQ(index2.size(), 18u);
  EXPECT_EQ(Chain(index2, 1).ChainNext, 2);
  EXPECT_EQ(Chain(index2, 2).ChainUser, 200);
  EXPECT_EQ(home.Read("USER.TAG").size(), 1200u);

  a.Record.TagLines[1] = "abc's tag";
  ASSERT_TRUE(WriteUserRecord(home.Path(), a).Ok());
  EXPECT_EQ(Find("abb", 200).Record.TagLines[1], "");
  EXPECT_EQ(Find("abc", 100).Record.TagLines[1], "abc's tag");
  // The chain is searched by number: the same number under another name of
  // the slot is the same caller.
  EXPECT_EQ(Find("abb", 100).UserRecordNumber, 1);
  EXPECT_EQ(home.Read("INDEX2.TAG").size(), 18u);  // nothing was added
}

TEST_F(UserFilesTest, RecordRoundTripThroughTheFiles) {
  CallerRecord c = Find("John Smith", 12);
  c.Record = FullRecord();
  ASSERT_TRUE(WriteUserRecord(home.Path(), c).Ok());
  EXPECT_EQ(Find("John Smith", 12).Record, FullRecord());
  EXPECT_EQ(home.Read("USER.TAG").size(), 800u);
}

// Every run writes the record back; one that did not change leaves the file
// as it is (no new file renamed over it, so no write to the disk at all).
TEST_F(UserFilesTest, UnchangedRecordLeavesTheFileAlone) {
  CallerRecord c = Find("John Smith", 12);
  auto inode = [&] {
    struct stat st {};
    EXPECT_EQ(::stat((home / "USER.TAG").c_str(), &st), 0);
    return st.st_ino;
  };
  auto before = inode();
  ASSERT_TRUE(WriteUserRecord(home.Path(), c).Ok());
  EXPECT_EQ(inode(), before);
  c.Record.PrefRows = 43;
  ASSERT_TRUE(WriteUserRecord(home.Path(), c).Ok());
  EXPECT_NE(inode(), before);
  EXPECT_EQ(Find("John Smith", 12).Record.PrefRows, 43);
}

TEST_F(UserFilesTest, EmptyFirstRecordMakesNoFile) {
  // A run without a drop file and without preferences has nothing to keep.
  CallerRecord c = ReadFirstUserRecord(home.Path());
  ASSERT_TRUE(WriteUserRecord(home.Path(), c).Ok());
  EXPECT_FALSE(std::filesystem::exists(home / "USER.TAG"));
  c.Record.PrefLayout = 2;
  ASSERT_TRUE(WriteUserRecord(home.Path(), c).Ok());
  EXPECT_EQ(ReadFirstUserRecord(home.Path()).Record.PrefLayout, 2);
}

TEST_F(UserFilesTest, MissingIndexKeepsExistingRecords) {
  UserRecord old = FullRecord();
  home.Write("USER.TAG", EncodeUserRecord(old) + EncodeUserRecord(old));
  CallerRecord c = Find("New Caller", 5);
  EXPECT_EQ(c.UserRecordNumber, 2);  // appended after the two that were there
  EXPECT_EQ(c.Record.RecordName, "New Caller");
  EXPECT_EQ(DecodeUserRecord(home.Read("USER.TAG").substr(0, 400)), old);
}

// Record 0 is the record of the run without a drop file: a caller whose
// USER.TAG went missing gets a new record after it, never record 0.
TEST_F(UserFilesTest, LostUserFileNeverHandsOutRecordZero) {
  Find("John Smith", 12);
  std::filesystem::remove(home / "USER.TAG");
  CallerRecord c = Find("John Smith", 12);
  EXPECT_EQ(c.UserRecordNumber, 1);
  EXPECT_EQ(c.Record.RecordName, "John Smith");
  EXPECT_EQ(home.Read("USER.TAG").substr(0, 400), std::string(400, '\0'));
  EXPECT_EQ(home.Read("USER.TAG").size(), 800u);
}

TEST_F(UserFilesTest, WithoutDropFileRecordZeroIsUsed) {
  CallerRecord c = ReadFirstUserRecord(home.Path());  // no USER.TAG: all zero
  EXPECT_EQ(c.UserRecordNumber, 0);
  EXPECT_EQ(c.Record, UserRecord{});
  c.Record.PrefRows = 43;
  ASSERT_TRUE(WriteUserRecord(home.Path(), c).Ok());
  EXPECT_EQ(home.Read("USER.TAG").size(), 400u);
  EXPECT_EQ(ReadFirstUserRecord(home.Path()).Record.PrefRows, 43);
}

TEST_F(UserFilesTest, FailuresAreReportedWithTheFile) {
  CallerRecord c;
  RecordFileStatus st = FindUserRecord(home / "missing/", "x", 1, c);
  EXPECT_FALSE(st.Ok());
  EXPECT_EQ(st.Path, home / "missing/USER.LCK");
  c.UserRecordNumber = 0;
  EXPECT_FALSE(WriteUserRecord(home / "missing/", c).Ok());
  // Without a number there is nothing to write back, and that is no failure.
  CallerRecord unnumbered;
  EXPECT_TRUE(WriteUserRecord(home / "missing/", unnumbered).Ok());
  // A record file that is there but cannot be read is never taken as empty
  // and replaced (a directory cannot be read, even by root).
  ASSERT_EQ(::mkdir((home / "user.tag").c_str(), 0755), 0);
  st = FindUserRecord(home.Path(), "x", 1, c);
  EXPECT_EQ(st.Errno, EISDIR);
  EXPECT_EQ(st.Path, home / "USER.TAG");
  c.UserRecordNumber = 1;
  EXPECT_EQ(WriteUserRecord(home.Path(), c).Errno, EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory(home / "user.tag"));
}

// Damaged index files must not send the search out of the files or around a loop.
TEST(RecordsUserIndex, DamagedChainsEndTheSearch) {
  UserFileImage f;
  MakeIndexFiles(f);
  ASSERT_EQ(LocateUserRecord(f, "abc", 1), 1);
  ASSERT_EQ(LocateUserRecord(f, "abb", 2), 2);
  f.Index2[2 * 6 + 2] = 1;  // entry 2 points back at entry 1: a loop
  f.Index2[2 * 6 + 3] = 0;
  EXPECT_EQ(LocateUserRecord(f, "abc", 3), 3);
  EXPECT_EQ(LocateUserRecord(f, "abc", 3), 3);  // the loop was cut where the new entry went
  f.Index2[1 * 6 + 4] = char(0x99);  // entry 1's record past USER.TAG's end
  auto again = LocateUserRecord(f, "abc", 1);
  ASSERT_TRUE(again);
  EXPECT_LT(*again, f.UserCount());
  f.Index1[SlotOf("zz") * 4 + 1] = 0x7f;  // a head past INDEX2.TAG's end
  auto zz = LocateUserRecord(f, "zz", 9);
  EXPECT_EQ(zz, f.UserCount() - 1);
}

TEST(RecordsUserIndex, FullIndexAddsNothingRatherThanWrapping) {
  UserFileImage f;
  MakeIndexFiles(f);
  f.Index2.resize(65536 * kChainEntrySize, '\0');  // the next entry would be 65536
  f.Index2Changed = f.UsersChanged = false;
  std::size_t users = f.Users.size();
  EXPECT_FALSE(LocateUserRecord(f, "abc", 1));
  EXPECT_EQ(f.Users.size(), users);
  EXPECT_FALSE(f.UsersChanged || f.Index2Changed);
}

}  // namespace
}  // namespace dv
