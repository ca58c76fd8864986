#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "screen_test_editor.h"

namespace dv {
namespace {

using C = EditorCommand;

// Counts only sequences that carry both a row and a column. The regex is static so it is compiled
// once.
int CursorMoves(const std::string& bytes) {
  static const std::regex move("\x1b\\[[0-9]+;[0-9]+H");
  return int(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), move), std::sregex_iterator()));
}

struct Window : test::EditorScreenTest {
  explicit Window(TerminalOptions options = {}) : EditorScreenTest(options) {}

  // Leaves "abc" on row 5, the first text row of layout 0, with the cursor in column 4 just past
  // it. The final ft.Output() drops the bytes of this drawing, without which the exact comparisons
  // in the tests would fail.
  void SetUp() override {
    b.Line(1).Assign("abc", "");
    b.LastLine = 1;
    screen.FullRedraw();
    b.CurCol = 4;
    screen.UpdateWindow();
    ft.Output();
  }
  // Thirty numbered lines on the screen, then the cursor one line below the
  // window scrolls it up a line and the window is updated.
  void ScrollUpOverThirtyLines() {
    for (int n = 1; n <= 30; ++n) b.Line(n).Assign("line " + std::to_string(n), "");
    b.LastLine = 30;
    screen.FullRedraw();
    ft.Output();
    b.CurLine = view.BottomLine + 1;
    screen.FollowCursor(true);
  }
};

TEST_F(Window, OneCharacterTypedAtTheEndOfALine) {
  DispatchCommand(ctx, C::TypeChar, 'd');
  screen.UpdateWindow();
  EXPECT_EQ(ft.Output(), "\x1b[5;4Hd");  // the cursor then already stands after it

  b.CurColour = '4';
  DispatchCommand(ctx, C::TypeChar, 'e');
  screen.UpdateWindow();
  EXPECT_EQ(ft.Output(), "\x1b[5;5H" + Colour('4') + "e");
}

// The undo history skips lines nothing reached for change; drawing them must
// not count as reaching them.
TEST_F(Window, RedrawLeavesTheLinesUnchangedForTheHistory) {
  for (int n = 1; n <= 30; ++n) b.Line(n).Assign("line " + std::to_string(n), "");
  b.LastLine = 30;
  // Assign counts as a change, so the marks are dropped here; any record listed at the end must
  // then come from drawing.
  b.ForgetChanges();
  screen.FullRedraw();
  b.CurLine = 2;
  screen.UpdateWindow();
  EXPECT_TRUE(b.RecordsThatMayHaveChanged().empty());
}

// Twelve characters are dispatched before a single update, so one cursor move and one run of text
// must be enough.
TEST_F(Window, PastedBurstIsOneUpdate) {
  for (char ch : std::string_view(" pasted text")) DispatchCommand(ctx, C::TypeChar, ch);
  screen.UpdateWindow();
  std::string bytes = ft.Output();
  EXPECT_EQ(CursorMoves(bytes), 1);
  EXPECT_EQ(bytes, "\x1b[5;4H pasted text");
}

// Two backspaces turn "abc" into "a", so the erase to the end of the row starts in column 2.
TEST_F(Window, ShorterRowIsClearedFromItsNewEnd) {
  DispatchCommand(ctx, C::Backspace, 0);
  DispatchCommand(ctx, C::Backspace, 0);
  screen.UpdateWindow();
  EXPECT_EQ(ft.Output(), "\x1b[5;2H" + Colour('0') + "\x1b[K");
}

TEST_F(Window, CursorLeavingTheWindowJumpsToTheFourthRow) {
  b.CurLine = view.BottomLine + 1;
  screen.FollowCursor(false);
  EXPECT_EQ(b.CurLine - view.TopLine, 3);
  view.TopLine = 3;
  b.CurLine = 2;
  screen.FollowCursor(false);
  EXPECT_EQ(view.TopLine, 1);

  MessageBuffer small(10);  // fewer lines than the window has rows
  WindowView smallView;
  StatusLines smallLines(*ft.term, small, smallView);
  EditorScreen smallScreen(*ft.term, small, smallView, smallLines);
  small.CurLine = smallView.BottomLine + 1;
  smallScreen.FollowCursor(false);
  EXPECT_EQ(smallView.TopLine, 1);
}

// Unlike FollowCursor(false), this puts the cursor on the nearest edge row: on the bottom line
// when it went below, on the top line when it went above.
TEST_F(Window, UpdateMovesTheWindowOnlyJustFarEnough) {
  b.CurLine = view.BottomLine + 5;
  screen.UpdateWindow();
  EXPECT_EQ(view.BottomLine, b.CurLine);
  b.CurLine = view.TopLine - 2;
  screen.UpdateWindow();
  EXPECT_EQ(view.TopLine, b.CurLine);
}

TEST_F(Window, PagingKeepsTheCursorRowAndStopsAtTheEnds) {
  view.ScreenRows = 23;
  view.SetLayout(1);
  ASSERT_EQ(view.WindowHeight, 20);
  view.TopLine = 70;
  b.CurLine = 75;
  DispatchCommand(ctx, C::PageDown, 0);  // near the end of a 100-line buffer
  // WindowHeight is the distance from top to bottom line, so 79 + 20 = 99. The end of the buffer
  // cuts this page short, and the cursor lands on the bottom line instead of keeping its row.
  EXPECT_EQ(view.TopLine, 79);
  EXPECT_EQ(view.BottomLine, 99);
  EXPECT_EQ(b.CurLine, 99);

  view.TopLine = 30;
  b.CurLine = 35;
  DispatchCommand(ctx, C::PageUp, 0);
  EXPECT_EQ(view.TopLine, 13);
  EXPECT_EQ(b.CurLine, 18);

  view.TopLine = 1;
  b.CurLine = 10;
  DispatchCommand(ctx, C::PageUp, 0);  // window already at the top
  EXPECT_EQ(view.TopLine, 1);
  EXPECT_EQ(b.CurLine, 1);
}

TEST_F(Window, PagingMovesOnTheSmallestScreen) {
  view.ScreenRows = 10;  // layout 0: a window of four rows, no taller than the overlap
  view.SetLayout(0);
  ASSERT_EQ(view.WindowHeight, 3);
  view.TopLine = 10;
  b.CurLine = 11;
  DispatchCommand(ctx, C::PageDown, 0);
  EXPECT_EQ(b.CurLine, 13);
  EXPECT_EQ(view.TopLine, 12);
  DispatchCommand(ctx, C::PageUp, 0);
  EXPECT_EQ(b.CurLine, 11);
  EXPECT_EQ(view.TopLine, 10);
  view.ScreenRows = 12;  // a window of six rows keeps one line of the page before
  view.SetLayout(0);
  DispatchCommand(ctx, C::PageDown, 0);
  EXPECT_EQ(b.CurLine, 15);
  b.CurLine = 20;  // below the window: it jumps and shows the line
  screen.KeepCursorInWindow();
  EXPECT_LE(view.TopLine, 20);
  EXPECT_GE(view.BottomLine, 20);
}

// Paging down in 100 lines stops at 99, one before the last. The same step in a one-line buffer
// would give 0, but lines start at 1.
TEST(Paging, OneLineBufferNeverReachesLineZero) {
  MessageBuffer one(1);
  WindowView view;
  MoveByWindow(view, one, C::PageDown, {});
  EXPECT_EQ(one.CurLine, 1);
  one.CurLine = 5;  // past the end, as a move may leave it
  MoveByWindow(view, one, C::PageDown, {});
  EXPECT_EQ(one.CurLine, 1);
}

TEST_F(Window, MouseClickMovesOnlyInsideTheWindow) {
  view.TopLine = 10;
  b.CurLine = 12;
  b.CurCol = 3;
  DispatchCommand(ctx, C::MouseGoto, 0, {7, 2});  // a header row of layout 0
  EXPECT_EQ(b.CurLine, 12);
  DispatchCommand(ctx, C::MouseGoto, 0, {7, view.WindowTopRow + 4});
  EXPECT_EQ(b.CurLine, 14);
  EXPECT_EQ(b.CurCol, 7);
}

TEST_F(Window, CycleLayoutGoesRoundAndRedraws) {
  view.SetLayout(4);
  ft.Output();
  DispatchCommand(ctx, C::CycleLayout, 0);
  EXPECT_EQ(view.ScreenLayout, 0);
  EXPECT_EQ(view.WindowTopRow, 5);
  EXPECT_NE(ft.Output().find("\x1b[2J"), std::string::npos);  // the screen drawn again
}

TEST_F(Window, ScrollDrawsOnlyTheNewBottomRow) {
  ScrollUpOverThirtyLines();
  EXPECT_EQ(view.TopLine, 2);
  EXPECT_EQ(ft.Output(), "\x1b[23;1Hline 20\x1b[23;4H");  // the new row, then the cursor
}

struct CallerWindow : Window {
  static TerminalOptions WithCaller() {
    TerminalOptions o;
    o.CallerDeviceAttached = true;
    return o;
  }
  CallerWindow() : Window(WithCaller()) {}
};

TEST_F(CallerWindow, ScrollWithACallerRepaintsTheRowsForBothScreens) {
  ScrollUpOverThirtyLines();
  std::string sent = ft.Output();  // what the caller's line gets
  // Each row from where it differs: "line 1" becomes "line 2" by one character.
  EXPECT_EQ(sent.find("\x1b[5;6H2\x1b[6;6H3"), 0u);
  EXPECT_NE(sent.find("\x1b[23;6H20"), std::string::npos);
}

TEST(Ruler, Marks) {
  // Digits mark the tens and bars the fives, but the brackets win at both ends: column 20 shows ]
  // and not 2.
  EXPECT_EQ(Ruler(20), "[...|....1....|....]");
  std::string wide = Ruler(79);
  ASSERT_EQ(wide.size(), 79u);
  for (int d = 1; d <= 7; ++d) EXPECT_EQ(wide[std::size_t(d * 10 - 1)], char('0' + d));
}

TEST_F(Window, TemporaryStatusIsWipedAfterTheNextKey) {
  lines.ShowStatus("note");
  lines.ClearStatusAfterKey();
  // MoveCursor takes the column first, so 7, 6 comes back as row 6, column 7 in the last six bytes
  // sent.
  ft.term->Output().MoveCursor(7, 6);
  ft.source.Arrive("x");
  EXPECT_EQ(ft.term->GetKey(false), 'x');
  std::string sent = ft.Output();
  EXPECT_EQ(sent.find("\x1b[24;1H\x1b[K"), 0u);
  EXPECT_EQ(sent.substr(sent.size() - 6), "\x1b[6;7H");
}

TEST_F(Window, PositionShownOncePerChange) {
  lines.SetPositionDisplay(true);
  lines.ShowPosition();
  ft.Output();
  lines.ShowPosition();
  EXPECT_EQ(ft.Output(), "");
  b.CurCol = 9;
  lines.ShowPosition();
  // The position reads column, then line.
  EXPECT_NE(ft.Output().find("9:1"), std::string::npos);
  lines.SetPositionDisplay(false);
  EXPECT_FALSE(lines.PositionDisplayOn());
}

TEST_F(Window, NestedScreenSavesUseSuccessiveFiles) {
  namespace fs = std::filesystem;
  files.SaveScreenToFile();
  files.SaveScreenToFile();
  EXPECT_TRUE(fs::exists(home.Path() + "SCREEN.001"));
  EXPECT_TRUE(fs::exists(home.Path() + "SCREEN.002"));
  // Restoring takes the latest save first and deletes its file, so the depth is back at 0 after as
  // many restores as saves.
  files.RestoreScreenFromFile();
  EXPECT_FALSE(fs::exists(home.Path() + "SCREEN.002"));
  EXPECT_TRUE(fs::exists(home.Path() + "SCREEN.001"));
  files.RestoreScreenFromFile();
  EXPECT_FALSE(fs::exists(home.Path() + "SCREEN.001"));
  EXPECT_EQ(files.ScreenSaveDepth(), 0);
}

TEST_F(Window, UnwritableHomeStillGetsTheScreenBack) {
  ScreenFiles lost(*ft.term, home.Path() + "missing/");
  std::string before = ft.term->Screen().Bytes();
  lost.SaveScreenToFile();
  // Wiped so that the old contents can return only through the restore, although no file could be
  // written in the missing directory.
  ft.term->Screen().Clear();
  lost.RestoreScreenFromFile();
  EXPECT_EQ(ft.term->Screen().Bytes(), before);
}

}  // namespace
}  // namespace dv
