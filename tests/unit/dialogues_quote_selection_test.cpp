#include <gtest/gtest.h>

#include "dialogues/quote_selection.h"
#include "dialogues_test_quotes.h"
#include "temp_dir.h"
#include "terminal_fakes.h"

namespace dv {
namespace {

using dv::fakes::FakeTerminal;
using test::QuotesText;

struct Selection {
  test::TempDir dir;
  FakeTerminal f;
  std::string prefix;
  QuoteOutcome outcome;
  std::string shown;

  // Each group of keys arrives a little after the one before, so a listing
  // does not find the next answers already waiting.
  Selection(const std::string& quotes, const std::vector<std::string>& keys, long maxLines) {
    dir.Write("QUOTES.TXT", quotes);
    for (const std::string& k : keys) f.source.Arrive(k, 10);
    outcome = QuoteFromFile(*f.term, prefix, dir / "QUOTES.OUT", maxLines, dir / "QUOTES.TXT");
    shown = f.Output();
  }
  std::string Out() const { return dir.Read("QUOTES.OUT"); }
};

TEST(QuoteFromFile, RangeBeyondTheRoomIsCutAfterANotice) {
  // No listing; lines 4 to 9 with room for one.
  Selection s(QuotesText(12), {"n4\r9\ry"}, 1);
  ASSERT_TRUE(s.outcome.Written);
  EXPECT_NE(s.shown.find("You may only quote 1 lines."), std::string::npos);
  EXPECT_NE(s.shown.find("Last line adjusted accordingly."), std::string::npos);
  EXPECT_EQ(s.Out(), "\x03" "0>line 4\r\n");
  EXPECT_EQ(s.prefix, "\x03" "0>");
}

TEST(QuoteFromFile, QuotePromptOffersTheFirstLineListed) {
  // List 3..5, then take the defaults: the first line offered is 3, the last the count.
  Selection s(QuotesText(6), {"y3\r5\r", "\r\ry"}, 100);
  ASSERT_TRUE(s.outcome.Written);
  EXPECT_NE(s.shown.find("3:line 3"), std::string::npos);
  EXPECT_NE(s.shown.find("5:line 5"), std::string::npos);
  EXPECT_EQ(s.shown.find("6:line 6"), std::string::npos);
  EXPECT_EQ(s.Out(), "\x03" "0>line 3\r\n\x03" "0>line 4\r\n\x03" "0>line 5\r\n\x03" "0>line 6\r\n");
}

TEST(QuoteFromFile, AKeyWaitingStopsTheListingAtOnce) {
  // The space is waiting when the listing starts: one line is listed.
  Selection s(QuotesText(5), {"y\r\r \r\rn"}, 100);
  EXPECT_NE(s.shown.find("1:line 1"), std::string::npos);
  EXPECT_EQ(s.shown.find("2:line 2"), std::string::npos);
  EXPECT_FALSE(s.outcome.Written);
}

TEST(QuoteFromFile, DecliningWritesNothingButSetsThePrefix) {
  Selection s(QuotesText(3), {"n\r\rn"}, 100);
  EXPECT_FALSE(s.outcome.Written);
  EXPECT_TRUE(s.outcome.Failure.empty());
  EXPECT_FALSE(s.dir.Exists("QUOTES.OUT"));
  EXPECT_EQ(s.prefix, "\x03" "0>");
}

TEST(QuoteFromFile, OnlyHeaderLinesGiveAnEmptyQuoteFile) {
  // A typed first line comes back as 0 with nothing to quote; listing it must not
  // reach for a line that is not there.
  Selection s("header one\r\nheader two\r\n", {"y5\r\r\r\ry"}, 100);
  EXPECT_NE(s.shown.find("There are \x1b"), std::string::npos);
  ASSERT_TRUE(s.outcome.Written);
  EXPECT_EQ(s.Out(), "");
}

TEST(QuoteFromFile, AnUnwritableQuoteFileIsReportedNotFatal) {
  test::TempDir dir;
  dir.Write("QUOTES.TXT", QuotesText(2));
  FakeTerminal f;
  f.source.Arrive("n\r\ry");
  std::string prefix = "> ";
  QuoteOutcome o = QuoteFromFile(*f.term, prefix, dir / "no-such-dir/QUOTES.OUT", 100, dir / "QUOTES.TXT");
  EXPECT_FALSE(o.Written);
  EXPECT_NE(o.Failure.find("Cannot write"), std::string::npos);
  EXPECT_EQ(prefix, "> ");
  EXPECT_EQ(dir.Read("QUOTES.TXT"), QuotesText(2));
}

}  // namespace
}  // namespace dv
