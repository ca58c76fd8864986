// The Quote command and the "/Q" line command on the editor screen: when
// there is nothing to quote or no room, the host asked to quote, and the
// chosen lines put in at the cursor.
#include <gtest/gtest.h>

#include "common/string_numbers.h"
#include "dialogues/quote.h"
#include "dialogues_test_quotes.h"
#include "dialogues_test_screen.h"
#include "temp_dir.h"

namespace dv {
namespace {

using test::QuotesText;

struct Quote : test::DialogueScreenTest {
  explicit Quote(TerminalOptions options = {}) : DialogueScreenTest(options) {}
  test::TempDir dir;  // the current directory, where the host leaves QUOTES.TXT
  test::InDirectory in{dir.Path()};
  std::string prefix;

  void Run(const std::string& keys, bool fromSlashLine, int quoter = 2) {
    ft.source.Arrive(keys);
    QuoteCommand(Parts(), HostForm{}, quoter, prefix, fromSlashLine);
  }
};

TEST_F(Quote, NothingToQuoteOrNoRoomSaysSo) {
  struct Case {
    bool quotesFile, fromSlashLine;
    int lastLine;
    std::string status;  // "no file" for the string file's own text
  } cases[] = {
      {false, false, 1, "No text available for quoting."},
      {false, true, 1, "no file"},
      {true, false, 95, "You don't have enough lines left."},  // 5 free lines are kept free
      {true, true, 95, "You don't have enough lines left."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    if (c.quotesFile) dir.Write("QUOTES.TXT", QuotesText(3));
    Message({"text"});
    b.LastLine = c.lastLine;
    Run("", c.fromSlashLine);
    EXPECT_EQ(StatusRow(), c.status == "no file" ? strings.GetString(kStringNoQuoteFile) : c.status);
    EXPECT_EQ(Text(1), "text");
    EXPECT_EQ(b.LastLine, c.lastLine);
  }
}

TEST_F(Quote, TheChosenLinesComeInAtTheCursor) {
  dir.Write("QUOTES.TXT", QuotesText(6));
  Message({"Dear all,", "", "Bye"});
  b.MoveCursorTo(2, 1);
  Run("n2\r4\ry", false);  // no listing, lines 2 to 4, yes
  EXPECT_EQ(Text(1), "Dear all,");
  EXPECT_EQ(Text(2), ">line 2");
  EXPECT_EQ(Text(4), ">line 4");
  EXPECT_EQ(Text(5), "");
  EXPECT_EQ(Text(6), "Bye");
  EXPECT_EQ(prefix, "\x03" "0>") << "an empty PREFIX becomes the default";
  EXPECT_EQ(b.CurLine, b.LastLine + 1) << "the cursor after the message";
  EXPECT_EQ(view.TopLine, 2) << "the window from the first quoted line";
  EXPECT_FALSE(dir.Exists("QUOTES.OUT")) << "the intermediate file goes";
  EXPECT_EQ(Row(view.RowOf(2)), ">line 2") << "the editor screen drawn again";
}

TEST_F(Quote, NoMoreLinesThanTheMessageHasRoomFor) {
  dir.Write("QUOTES.TXT", QuotesText(9));
  Message({"text"});
  b.LastLine = 93;  // 7 free, 5 of them kept free: room for 2
  b.MoveCursorTo(94, 1);
  Run("n1\r9\ry", false);
  EXPECT_NE(Sent().find("You may only quote 2 lines."), std::string::npos);
  EXPECT_EQ(Text(94), ">line 1");
  EXPECT_EQ(Text(95), ">line 2");
  EXPECT_EQ(b.LastLine, 95);
}

TEST_F(Quote, ALineCommandFollowsQuoter) {
  dir.Write("QUOTES.TXT", QuotesText(3));
  Message({"text"});
  Run("", true, 0);  // QUOTER 0: the line command does nothing else
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(b.LastLine, 1);
}

// QUOTER 1: the host quotes; the request goes to it as event 17, through
// the file of keys for the host (made before the terminal that writes it).
struct HostKeysDir {
  test::TempDir keysDir;
};
struct QuoteByHost : HostKeysDir, Quote {
  static TerminalOptions HostKeys(const std::string& path) {
    TerminalOptions o;
    o.Bbs = 1;
    o.HostKeysPath = path;
    return o;
  }
  QuoteByHost() : Quote(HostKeys(keysDir / "KEYS")) {}
};

TEST_F(QuoteByHost, TheLineCommandAsksTheHost) {
  dir.Write("QUOTES.TXT", QuotesText(3));
  Message({"text"});
  Run("", true, 1);
  EXPECT_EQ(keysDir.Read("KEYS"), std::string("\x10\0\x11\0", 4));
  EXPECT_EQ(b.LastLine, 1);
}

}  // namespace
}  // namespace dv
