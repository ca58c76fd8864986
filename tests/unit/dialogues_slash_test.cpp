// The line commands' own screens: the listing of the message ("/LI"), the
// title edited in place ("/TI"), and the slash line taken out of the text.
#include <gtest/gtest.h>

#include <vector>

#include "dialogues/slash_actions.h"
#include "dialogues/slash_command.h"
#include "dialogues_test_screen.h"

namespace dv {
namespace {

struct SlashScreen : test::DialogueScreenTest {
  // The top rows the caller's terminal shows at the first wait for a key
  // (the listing's pause), without their blanks at the end.
  std::vector<std::string> atFirstWait;
  void KeepRowsAtFirstWait(int count) {
    std::function<void()> idle = ft.term->Hooks().IdleHook;
    ft.term->Hooks().IdleHook = [this, idle, count] {
      if (atFirstWait.empty())
        for (int row = 1; row <= count; ++row) atFirstWait.push_back(Row(row));
      if (idle) idle();
    };
  }
};

TEST_F(SlashScreen, ListingShowsTitleAndLinesSafelyThenTheEditorAgain) {
  Message({"first", "a\x1b[2Jb", "/C:middle", "last"});
  KeepRowsAtFirstWait(6);
  ft.source.Arrive("\r", 10);  // ends the pause
  ListMessage(Parts(), "The title");
  const std::vector<std::string>& rows = atFirstWait;
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], "The title");
  EXPECT_EQ(rows[1], "first");
  EXPECT_EQ(rows[2].find("[2J"), 2u) << "the escape made visible, not sent: " << rows[2];
  EXPECT_EQ(rows[3], std::string(37, ' ') + "middle") << "the centred line";
  EXPECT_EQ(rows[4], "last");
  EXPECT_EQ(Text(2), "a\x1b[2Jb") << "the message itself unchanged";
  // Afterwards the editor screen is back: the window shows the message.
  EXPECT_EQ(Row(view.RowOf(1)), "first");
}

TEST_F(SlashScreen, ASpaceWaitingStopsTheListingAfterALine) {
  Message({"one", "two", "three"});
  ft.source.Arrive(" \r");
  ListMessage(Parts(), "T");
  const std::string& sent = Sent();
  EXPECT_NE(sent.find("one"), std::string::npos);
  const std::size_t redraw = sent.rfind("one");
  EXPECT_EQ(sent.substr(0, redraw).find("two"), std::string::npos) << "not listed before the redraw";
}

// The title's row as the editor screen draws it ("Title : " and the title),
// then edited in place from column 9.
TEST_F(SlashScreen, TitleEditedInPlace) {
  struct Case {
    std::string title, keys;
    bool colourAllowed, confirmed;
    std::string after, shownAfter;  // the title kept, and what its row shows
  } cases[] = {
      {"Old", " one\r", false, true, "Old one", "Old one"},
      {"Old", "\b\b\bNew\r", false, true, "New", "New"},
      {"Old", "\x03" "4!\r", true, true, "Old\x03" "4!", "Old!"},  // a colour where COLORTITLE allows
      {"Old", "\x03" "4!\r", false, true, "Old4!", "Old4!"},       // else the colour key does nothing
      {"\x03" "4Red", "\r", false, true, "\x03" "4Red", "Red"},    // the colours it had are kept
      {"Old", "\x1a", false, false, "Old", "Old"},                 // left: the title as it was
      {"Old one", "\b\b\b\x1a", false, false, "Old one", "Old one"},
      {"Old", " one\x1a", false, false, "Old", "Old"},             // and nothing typed left on its row
  };
  ctx.Options.ColourChars.set('4');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    screen.Header.Title = c.title;
    // The row as the screen's header draws it with the shipped label.
    OutputStream& out = ft.term->Output();
    out.MoveCursor(1, 1);
    out.ClearToEndOfLine();
    out.Write("Title : " + c.title);
    std::string title = c.title;
    ft.source.Arrive(c.keys);
    EXPECT_EQ(EditTitle(Parts(), ctx, title, HostForm{}, c.colourAllowed), c.confirmed);
    EXPECT_EQ(title, c.after);
    EXPECT_EQ(Row(1), "Title : " + c.shownAfter);
    EXPECT_EQ(screen.Header.Title, c.after) << "what the next redraw shows";
  }
}

// Layouts 1 and 4 have no title row: the field is drawn over the window's
// first row, and the window is drawn again after it.
TEST_F(SlashScreen, WithoutATitleRowTheWindowComesBack) {
  for (int layout : {1, 4}) {
    SCOPED_TRACE(layout);
    view.SetLayout(layout);
    Message({"first line"});
    std::string title = "Old";
    ft.source.Arrive(" and more\r");
    EXPECT_TRUE(EditTitle(Parts(), ctx, title, HostForm{}, false));
    EXPECT_EQ(title, "Old and more");
    EXPECT_EQ(Row(view.RowOf(1)), "first line");
  }
}

TEST(SlashLine, RemovedWithTheCursorLineMovingUp) {
  MessageBuffer b(10);
  const char* text[] = {"before", "/LI", "after"};
  for (int n = 1; n <= 3; ++n) b.Line(n).Assign(text[n - 1], "");
  b.LastLine = 3;
  b.MoveCursorTo(3, 2);
  RemoveSlashLine(b);
  EXPECT_EQ(b.LastLine, 2);
  EXPECT_EQ(b.Line(1).Text(), "before");
  EXPECT_EQ(b.Line(2).Text(), "after");
  EXPECT_EQ(b.CurLine, 2);
  EXPECT_EQ(b.CurCol, 2);
}

}  // namespace
}  // namespace dv
