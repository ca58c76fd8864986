#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "screen_test_editor.h"

namespace dv {
namespace {

using C = EditorCommand;

int CursorMoves(const std::string& bytes) {
  static const std::regex move("\x1b\\[[0-9]+;[0-9]+H");
  return int(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), move), std::sregex_iterator()));
}

struct Window : test::EditorScreenTest {
  explicit Window(TerminalOptions options = {}) : EditorScreenTest(options) {}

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
    b.CurLine = b.BottomLine + 1;
    screen.ScrollWindowUp(1, b.WindowTopRow, b.LineWidth, b.WindowBottomRow);
    screen.UpdateWindow();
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

TEST_F(Window, PastedBurstIsOneUpdate) {
  for (char ch : std::string_view(" pasted text")) DispatchCommand(ctx, C::TypeChar, ch);
  screen.UpdateWindow();
  std::string bytes = ft.Output();
  EXPECT_EQ(CursorMoves(bytes), 1);
  EXPECT_EQ(bytes, "\x1b[5;4H pasted text");
}

TEST_F(Window, ShorterRowIsClearedFromItsNewEnd) {
  DispatchCommand(ctx, C::Backspace, 0);
  DispatchCommand(ctx, C::Backspace, 0);
  screen.UpdateWindow();
  EXPECT_EQ(ft.Output(), "\x1b[5;2H" + Colour('0') + "\x1b[K");
}

TEST_F(Window, CursorLeavingTheWindowJumpsToTheFourthRow) {
  b.CurLine = b.BottomLine + 1;
  screen.KeepCursorInWindow();
  EXPECT_EQ(b.CurLine - b.TopLine, 3);
  b.TopLine = 3;
  b.CurLine = 2;
  screen.KeepCursorInWindow();
  EXPECT_EQ(b.TopLine, 1);

  MessageBuffer small(10);  // fewer lines than the window has rows
  StatusLines smallLines(*ft.term, small);
  EditorScreen smallScreen(*ft.term, small, smallLines);
  small.CurLine = small.BottomLine + 1;
  smallScreen.KeepCursorInWindow();
  EXPECT_EQ(small.TopLine, 1);
}

TEST_F(Window, ScrollDrawsOnlyTheNewBottomRow) {
  ScrollUpOverThirtyLines();
  EXPECT_EQ(b.TopLine, 2);
  EXPECT_EQ(ft.Output(), "\x1b[23;1Hline 20\x1b[23;4H");  // the new row, then the cursor
}

struct CallerWindow : Window {
  static TerminalOptions WithCaller() {
    TerminalOptions o;
    o.CallerLineActive = true;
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
  EXPECT_EQ(Ruler(20), "[...|....1....|....]");
  std::string wide = Ruler(79);
  ASSERT_EQ(wide.size(), 79u);
  for (int d = 1; d <= 7; ++d) EXPECT_EQ(wide[std::size_t(d * 10 - 1)], char('0' + d));
}

TEST_F(Window, TemporaryStatusIsWipedAfterTheNextKey) {
  lines.ShowStatus("note");
  lines.ClearStatusAfterKey();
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
  ft.term->Screen().Clear();
  lost.RestoreScreenFromFile();
  EXPECT_EQ(ft.term->Screen().Bytes(), before);
}

}  // namespace
}  // namespace dv
