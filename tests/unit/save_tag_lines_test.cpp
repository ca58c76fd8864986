// The tag blocks of a save: choosing the personal tag, what switches either
// block off, and their bytes in the message file.
#include <sys/stat.h>

#include "save/tag_lines.h"
#include "tests/unit/save_support.h"
#include "tests/unit/unprivileged.h"

namespace dv {
namespace {

using testing::RecordingUi;
using testing::TempDir;
using testing::WriteBytes;

// Slot 0 stays empty so that the tags sit at indexes 1 to 3, the same numbers that TagMode and
// LastTagUsed use.
UserRecord WithTags(std::string a, std::string b, std::string c, int mode, int last) {
  UserRecord r;
  r.TagLines = {"", std::move(a), std::move(b), std::move(c)};
  r.TagMode = std::uint8_t(mode);
  r.LastTagUsed = std::uint8_t(last);
  return r;
}

// A generator that ignores the bound it is given, so a test can also hand back a number that is
// out of range.
RandomBelow Always(int k) {
  return [k](int) { return k; };
}

// Two calls on one record stand for two saves, which shows what the first leaves behind for the
// second. In the cases, mode 2 takes slot 2, mode 4 goes round the filled slots, mode 5 picks at
// random, and mode 6 gives nothing once and then turns into a fixed mode.
TEST(ChoosePersonalTagTest, EachModeOverTwoSaves) {
  struct Case {
    const char* what;
    UserRecord record;
    int pick;  // what the generator answers
    std::string first, second;
    int modeAfter, lastAfter;
  };
  // Rotation from slot 1 with slot 2 empty gives "c" and then wraps to "a", ending on 1. With no
  // slot filled the number still moves on by one a save, from 0 to 2. A last number of 9 starts
  // again at slot 1. In the skip case the last number 2 becomes the new mode, so the second save
  // gives "b".
  const Case cases[] = {
      {"none", WithTags("a", "b", "c", 0, 0), 0, "", "", 0, 0},
      {"fixed two", WithTags("a", "b", "c", 2, 0), 0, "b", "b", 2, 0},
      {"fixed but empty", WithTags("a", "", "c", 2, 0), 0, "", "", 2, 0},
      {"in turn skips the empty one", WithTags("a", "", "c", 4, 1), 0, "c", "a", 4, 1},
      {"in turn from nothing", WithTags("", "b", "", 4, 0), 0, "b", "b", 4, 2},
      {"in turn with none filled", WithTags("", "", "", 4, 0), 0, "", "", 4, 2},
      {"in turn from a damaged number", WithTags("a", "b", "c", 4, 9), 0, "a", "b", 4, 2},
      {"random among the filled", WithTags("", "b", "c", 5, 0), 1, "c", "c", 5, 3},
      {"random with none filled", WithTags("", "", "", 5, 2), 0, "", "", 5, 0},
      {"skip once, then back to two", WithTags("a", "b", "c", 6, 2), 0, "", "b", 2, 2},
      {"damaged mode", WithTags("a", "b", "c", 9, 0), 0, "", "", 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy, because choosing a tag changes the record and the table is const.
    UserRecord r = c.record;
    EXPECT_EQ(ChoosePersonalTag(r, Always(c.pick)), c.first);
    EXPECT_EQ(ChoosePersonalTag(r, Always(c.pick)), c.second);
    EXPECT_EQ(r.TagMode, c.modeAfter);
    EXPECT_EQ(r.LastTagUsed, c.lastAfter);
  }
}

TEST(ChoosePersonalTagTest, RandomPickStaysAmongTheFilledLines) {
  UserRecord r = WithTags("a", "", "c", 5, 0);
  int asked = 0;
  EXPECT_EQ(ChoosePersonalTag(r, [&](int n) { asked = n; return 0; }), "a");
  // The bound is the number of filled slots, not three, so an answer of 0 or 1 can be mapped past
  // the empty slot 2.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(ChoosePersonalTag(r, Always(7)), "c");  // out of range is taken as the last
}

TEST(TagBytesTest, PersonalTagByteRules) {
  struct Case {
    const char* what;
    std::string text;
    int bbs;
    std::string want;
  };
  // A carriage return separates the tag's lines. For kind 1 each line after the first gets byte 4
  // and "9", but a carriage return at the very end starts no new line and gets no mark. Byte 14
  // becomes a backspace and byte 16 becomes the colour byte 3; other control bytes, such as 1, 27
  // and 127, are dropped. Text without visible width still gets a line end, while empty text gives
  // no bytes.
  const Case cases[] = {
      {"two lines for kind 1", "a\rb", 1, "a\r\n\x04" "9b\r\n"},
      {"two lines for kind 0", "a\rb", 0, "a\r\nb\r\n"},
      {"a last line end gets no mark", "a\r", 3, "a\r\n"},
      {"backspace and colour codes", "ab\x0e\x10" "4c\x03" "0", 0, "ab\b\x03" "4c\x03" "0\r\n"},
      {"other control bytes are left out", "a\x01\x1b\x7f" "b", 0, "ab\r\n"},
      {"high bytes and the centring byte", "\x02\xb0", 0, "\x02\xb0\r\n"},
      {"a line of no width still ends", "\x03" "4", 0, "\x03" "4\r\n"},
      {"backspaces back to the start", "hi\x0e\x0e", 0, "hi\b\b\r\n"},
      {"empty text", "", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PersonalTagBytes(c.text, HostFormOf(c.bbs)), c.want);
  }
}

// The mark is found in either case and after a line break too. "/C" without the colon stays as it
// is.
TEST(TagBytesTest, CentringMarksAnywhereInTheText) {
  EXPECT_EQ(CentreMarks("/C:Hello\r/c:there"), "\x02Hello\r\x02there");
  EXPECT_EQ(CentreMarks("/C:X"), "\x02X");
  EXPECT_EQ(CentreMarks("a /C"), "a /C");
}

TEST(TagBytesTest, BbsTagPrefixesCountDownToOne) {
  std::vector<std::string> ten;
  for (int i = 0; i < 10; ++i) ten.push_back(std::string(1, char('a' + i)));
  std::string want = "\r\n";
  // The count starts at 8 and stops at 1, so the last three of the ten lines all carry a 1. The
  // empty line in front of the block has no prefix.
  const char digits[] = "8765432111";
  for (int i = 0; i < 10; ++i) want += std::string{'\x04', digits[i], char('a' + i), '\r', '\n'};
  EXPECT_EQ(BbsTagBytes(ten, HostFormOf(1)), want);
  EXPECT_EQ(BbsTagBytes({"x", "y"}, HostFormOf(2)), "\r\nx\r\ny\r\n");
}

class TagFilesTest : public ::testing::Test {
 protected:
  // Home and current directory are kept apart, so a test can put a file in one of them alone. Both
  // paths end in a slash. The destination text holds "Local" with a blank on either side, which
  // the list tests rely on.
  TagFilesTest() {
    ::mkdir((dir / "cwd").c_str(), 0755);
    ctx.HomeDir = dir.Path();
    ctx.CurrentDir = dir / "cwd/";
    ctx.Destination = "All in Local chat";
  }
  void Put(const std::string& name, const std::string& bytes) { WriteBytes(dir / name, bytes); }

  TempDir dir;
  TagContext ctx;
  RecordingUi ui;
};

// A list forbids the tag when one of its entries occurs in the destination. The entry's case
// counts, so "local" does not match, while the case of the list's file name does not. Quotes keep
// outer blanks as part of the entry, and a list that is missing or not named forbids nothing.
TEST_F(TagFilesTest, DestinationListsMatchWithCaseAndQuotes) {
  Put("NOPERSON.LST", "Sysop\r\n\r\nLocal\r\n");
  Put("QUOTED.LST", "\"in Local \"\r\n");
  Put("SMALL.LST", "local\r\n");
  EXPECT_FALSE(TagAllowed(ctx, "NOPERSON.LST", kPersonalTagKind));
  EXPECT_FALSE(TagAllowed(ctx, "quoted.lst", kPersonalTagKind));  // found whatever its case
  EXPECT_TRUE(TagAllowed(ctx, "SMALL.LST", kPersonalTagKind));
  EXPECT_TRUE(TagAllowed(ctx, "MISSING.LST", kPersonalTagKind));
  EXPECT_TRUE(TagAllowed(ctx, "", kPersonalTagKind));
  Put("EMPTYQ.LST", "\"\r\n\"\"\r\n");  // quotes around nothing never match
  EXPECT_TRUE(TagAllowed(ctx, "EMPTYQ.LST", kPersonalTagKind));
}

TEST_F(TagFilesTest, HostFlagAndDisableFileSpareOnlyTheBbsDisableKind) {
  for (bool byFlag : {true, false}) {
    SCOPED_TRACE(byFlag ? "drop file flag" : "DISABLE.TAG");
    // A fresh copy each round, so the flag set in the first does not also disable the tags in the
    // second, which tests the file alone.
    TagContext c = ctx;
    if (byFlag)
      c.EditorFlags = 1;
    else
      Put("cwd/disable.tag", "");
    // BbsDisable names the kind that survives the host's switch: 1 lets the personal tag through,
    // 2 the BBS tag, and 0 neither.
    for (int spared : {0, 1, 2}) {
      c.BbsDisable = spared;
      EXPECT_EQ(TagAllowed(c, "", kPersonalTagKind), spared == 1);
      EXPECT_EQ(TagAllowed(c, "", kBbsTagKind), spared == 2);
    }
    // Removed so that the list check further down is not refused because of this file instead.
    std::remove((dir / "cwd/disable.tag").c_str());
  }
  Put("NOTAG.LST", "Local\r\n");
  TagContext c = ctx;
  c.BbsDisable = 2;
  EXPECT_FALSE(TagAllowed(c, "NOTAG.LST", kBbsTagKind));  // the list is never overruled
}

TEST_F(TagFilesTest, PersonalBlockForKindOneWithDivider) {
  ctx.Form = HostFormOf(1);
  std::string file = "msg\r\n";
  ASSERT_TRUE(WritePersonalTag(file, "a\rb", ctx, false, SaveFlag::NotGiven, ui).Ok());
  // The text already in the string is kept and the block is added after it. For kind 1 the divider
  // and both tag lines carry the byte 4 and "9" mark, including the first tag line, which
  // PersonalTagBytes leaves unmarked.
  EXPECT_EQ(file, "msg\r\n\x04" "9-----\r\n\x04" "9a\r\n\x04" "9b\r\n");
  EXPECT_EQ(ui.Terminal(), "\x03" "2Writing Personal Tag Line... \x03" "0");

  Put("DIV.TAG", "=== mine ===\r\nsecond line\r\n");
  ctx.Divider = "DIV.TAG";
  ctx.Form = HostFormOf(0);
  file.clear();
  ASSERT_TRUE(WritePersonalTag(file, "/C:x", ctx, false, SaveFlag::SaveNo, ui).Ok());
  // Just the first line of the divider file is used, the "/C:" becomes byte 2, and kind 0 gets no
  // marks. SaveNo does not hold the block back, unlike SaveYes.
  EXPECT_EQ(file, "=== mine ===\r\n\x02x\r\n");
  // A divider file that does not exist is no error; the default "-----" takes its place.
  ctx.Divider = "NOSUCH.TAG";
  file.clear();
  ASSERT_TRUE(WritePersonalTag(file, "x", ctx, false, SaveFlag::NotGiven, ui).Ok());
  EXPECT_EQ(file, "-----\r\nx\r\n");
}

TEST_F(TagFilesTest, WhatLeavesThePersonalBlockOut) {
  Put("NOPERSON.LST", "Local\r\n");
  struct Case {
    const char* what;
    std::string text;
    bool off, existed, listed;
    SaveFlag saveFlag;
  };
  using enum SaveFlag;
  // Each row switches on one reason alone, so a failing row points to the reason that broke.
  // Leaving the block out still counts as success, with the string unchanged and nothing shown on
  // the screen.
  const Case cases[] = {
      {"empty text", "", false, false, false, NotGiven},
      {"TAG or the caller's no", "t", true, false, false, NotGiven},
      {"message file existed", "t", false, true, false, NotGiven},
      {"/SY save", "t", false, false, false, SaveYes},
      {"NOPERSON list", "t", false, false, true, NotGiven},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TagContext x = ctx;
    x.PersonalOff = c.off;
    // NOPERSON.LST is on disk for all the rows but takes effect just where the context names it.
    if (c.listed) x.NoPersonList = "NOPERSON.LST";
    std::string file = "msg";
    RecordingUi quiet;
    EXPECT_TRUE(WritePersonalTag(file, c.text, x, c.existed, c.saveFlag, quiet).Ok());
    EXPECT_EQ(file, "msg");
    EXPECT_EQ(quiet.Terminal(), "");
  }
}

TEST_F(TagFilesTest, BbsBlockFromTheChosenFile) {
  Put("BBS1.TAG", "one\r\n");
  Put("bbs2.tag", "two a\r\ntwo b\r\n");
  Put("BBSX.TXT", "not a tag\r\n");
  ::mkdir((dir / "BBSDIR.TAG").c_str(), 0755);  // directories are not tag files
  int asked = 0;
  std::string file;
  ASSERT_TRUE(WriteBbsTag(file, ctx, false, [&](int n) { asked = n; return 1; }, ui).Ok());
  // BBS1.TAG and bbs2.tag count, whatever their case; BBSX.TXT and the directory BBSDIR.TAG do
  // not. Had the directory been counted, the bound would be 3 and a pick could land on something
  // that cannot be read as a tag file.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(file, "\r\ntwo a\r\ntwo b\r\n");
  EXPECT_EQ(ui.Terminal(), "\x03" "5Writing BBS tagline... \x03" "0");

  // Either condition alone is enough to leave the block out: the BBS tag switched off, or a
  // message file that was there at the start.
  for (auto [off, existed] : {std::pair{true, false}, std::pair{false, true}}) {
    TagContext x = ctx;
    x.BbsOff = off;
    std::string none;
    ASSERT_TRUE(WriteBbsTag(none, x, existed, Always(0), ui).Ok());
    EXPECT_EQ(none, "");
  }
}

// With no candidate file even the progress text stays away, so the user is not told of a tag line
// that is not written.
TEST_F(TagFilesTest, NoBbsTagFilesMeansNoBlockAndNoMessage) {
  std::string file;
  ASSERT_TRUE(WriteBbsTag(file, ctx, false, Always(0), ui).Ok());
  EXPECT_EQ(file, "");
  EXPECT_EQ(ui.Terminal(), "");
}

TEST_F(TagFilesTest, UnreadableTagFileFailsTheSave) {
  // Root can read a file whatever its mode, so taking the rights away makes the read fail only for
  // an ordinary user.
  test::RunUnprivileged(dir.Path(), [&] {
    Put("BBS1.TAG", "secret\r\n");
    ::chmod((dir / "BBS1.TAG").c_str(), 0);
    std::string file = "msg";
    SaveStatus st = WriteBbsTag(file, ctx, false, Always(0), ui);
    EXPECT_FALSE(st.Ok());
    // On failure the string must be as it was, with no half-written block at its end.
    EXPECT_EQ(file, "msg");

    Put("DIV.TAG", "x\r\n");
    ::chmod((dir / "DIV.TAG").c_str(), 0);
    ctx.Divider = "DIV.TAG";
    // Unlike a missing divider file, which falls back to the default, one that exists but cannot
    // be read is a failure.
    EXPECT_FALSE(WritePersonalTag(file, "t", ctx, false, SaveFlag::NotGiven, ui).Ok());
    EXPECT_EQ(file, "msg");
  });
}

// The tag is chosen before it is known whether it will be written, so the rotation moves from 1 to
// 2 even for a save without a personal tag. The writer works on the caller's own record, which is
// how the change can be seen here.
TEST_F(TagFilesTest, WriterChoosesTheTagEvenWhenNoneIsWritten) {
  UserRecord r = WithTags("first", "second", "", 4, 1);
  TagContext x = ctx;
  x.PersonalOff = true;  // the caller said no on the way out
  TagLineWriter writer(x, r, Always(0));
  std::string file;
  ASSERT_TRUE(writer.AppendTagBlocks(file, SaveFlag::NotGiven, false, ui).Ok());
  EXPECT_EQ(file, "");
  EXPECT_EQ(r.LastTagUsed, 2);  // rotation went on

  // Carries on from slot 2 with the context that allows the tag: slot 3 is empty, so the turn
  // wraps to slot 1 and "first" is written. No BBS tag file exists in this directory, so the
  // personal block stands alone.
  TagLineWriter on(ctx, r, Always(0));
  ASSERT_TRUE(on.AppendTagBlocks(file, SaveFlag::NotGiven, false, ui).Ok());
  EXPECT_EQ(file, "-----\r\nfirst\r\n");
}

}  // namespace
}  // namespace dv
