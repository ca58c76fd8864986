// The window update on a terminal that moves text: whatever it sends, a
// terminal following the bytes (the local screen model) must show exactly
// what a full redraw shows, and the update must cost fewer bytes than the
// plain update an ANSI terminal gets where the abilities help.
#include <gtest/gtest.h>

#include <random>

#include "screen/row_painter.h"
#include "screen_test_editor.h"
#include "terminal/local_screen.h"

namespace dv {
namespace {

using C = EditorCommand;

TerminalOptions Xterm() {
  TerminalOptions o;
  o.TermName = "xterm";
  return o;
}

// Cells of rows top..bottom, as text with the attribute of each cell.
std::string Rows(const LocalScreen& s, int top, int bottom) {
  std::string out;
  for (int row = top; row <= bottom; ++row)
    for (int col = 1; col <= LocalScreen::kColumns; ++col) {
      Cell c = s.At(col, row);
      out += char(c.Char);
      out += char(c.Attr);
    }
  return out;
}

struct MovingWindow : test::EditorScreenTest {
  MovingWindow() : EditorScreenTest(Xterm()) {}
  LocalScreen terminal{25};  // what the caller's terminal shows, fed every byte

  void SetUp() override {
    for (int n = 1; n <= 60; ++n)
      b.Line(n).Assign("line " + std::to_string(n) + std::string(std::size_t(n % 50), '.'), "");
    b.LastLine = 60;
    b.CurLine = 1;
    b.CurCol = 1;
    screen.FullRedraw();
    terminal.Feed(ft.Output());
  }
  // Runs the commands, updates the window, and checks the terminal against a
  // full redraw of the same buffer; returns the bytes of the update.
  std::string Update(std::initializer_list<std::pair<C, char>> commands) {
    for (auto [command, ch] : commands) {
      DispatchCommand(ctx, command, std::uint8_t(ch));
      screen.FollowCursor(false);
    }
    screen.UpdateWindow();
    std::string bytes = ft.Output();
    terminal.Feed(bytes);
    // The same screen drawn from nothing, on a terminal of its own.
    struct Fresh : test::EditorScreenTest {
      void TestBody() override {}
    } fresh;
    for (int n = 1; n <= b.LastLine; ++n) fresh.b.Line(n) = b.Line(n);
    fresh.b.LastLine = b.LastLine;
    fresh.b.CurLine = b.CurLine, fresh.b.CurCol = b.CurCol;
    fresh.view = view;
    fresh.screen.FullRedraw();
    LocalScreen redrawn(25);
    redrawn.Feed(fresh.ft.Output());
    EXPECT_EQ(Rows(terminal, view.WindowTopRow, view.WindowBottomRow),
              Rows(redrawn, view.WindowTopRow, view.WindowBottomRow));
    EXPECT_EQ(terminal.CursorColumn(), b.CurCol);
    EXPECT_EQ(terminal.CursorRow(), view.RowOf(b.CurLine));
    return bytes;
  }
};

TEST_F(MovingWindow, LineDeletedOrInsertedAnywhereInTheWindowScrollsTheRest) {
  EXPECT_LT(Update({{C::DeleteCurrentLine, 0}}).size(), 120u);  // top row
  EXPECT_LT(Update({{C::CursorDown, 0}, {C::CursorDown, 0}, {C::CursorDown, 0}, {C::CursorDown, 0},
                    {C::CursorDown, 0}, {C::CursorDown, 0}, {C::CursorDown, 0}, {C::DeleteCurrentLine, 0}})
                .size(),
            120u);  // middle
  EXPECT_LT(Update({{C::InsertLineAbove, 0}}).size(), 60u);
  EXPECT_LT(Update({{C::WindowBottom, 0}, {C::DeleteCurrentLine, 0}}).size(), 120u);  // bottom
  Update({{C::InsertLineBelow, 0}});
  Update({{C::WindowTop, 0}, {C::InsertLineAbove, 0}});
}

TEST_F(MovingWindow, PagingKeepsTheOverlapOnTheScreen) {
  std::size_t paged = Update({{C::PageDown, 0}}).size();
  EXPECT_LT(paged, 15u * 40u);  // 15 new rows of about 30 characters, the 3 kept rows not sent
  Update({{C::PageDown, 0}});
  Update({{C::PageUp, 0}});
  Update({{C::TextTop, 0}});
}

TEST_F(MovingWindow, OneTypedCharacterIsOneByte) {
  Update({{C::LineEnd, 0}});
  EXPECT_EQ(Update({{C::TypeChar, 'x'}}), "x");
  EXPECT_EQ(Update({{C::TypeChar, 'y'}}), "y");
}

TEST_F(MovingWindow, WordsAndColoursTypedAndDeletedInsideALineShiftIt) {
  Update({{C::CursorRight, 0}, {C::CursorRight, 0}});
  std::string bytes = Update({{C::TypeChar, 'A'}, {C::TypeChar, 'B'}});
  EXPECT_NE(bytes.find("\x1b[2@"), std::string::npos) << bytes;
  b.CurColour = '4';
  Update({{C::TypeChar, 'c'}});
  Update({{C::Backspace, 0}, {C::Backspace, 0}, {C::DeleteChar, 0}});
  Update({{C::DeleteWordRight, 0}});
}

// A paragraph of soft-ended lines: a word typed at its start moves a word or
// two into the start of every row below.
TEST_F(MovingWindow, AWordAtTheStartOfAParagraphShiftsEveryRow) {
  b.LineWidth = 79;
  for (int n = 1; n <= b.LastLine; ++n) b.Line(n).Clear();
  b.LastLine = 1;
  b.CurLine = 1, b.CurCol = 1;
  for (int i = 0; i < 300; ++i)
    for (char ch : std::string(i % 3 ? "word " : "other "))
      DispatchCommand(ctx, C::TypeChar, std::uint8_t(ch));
  b.CurLine = 1, b.CurCol = 1;
  screen.FullRedraw();
  terminal.Feed(ft.Output());
  std::string bytes = Update({{C::TypeChar, 'm'}, {C::TypeChar, 'a'}, {C::TypeChar, 'n'}, {C::TypeChar, 'y'},
                              {C::TypeChar, ' '}});
  EXPECT_LT(bytes.size(), 19u * 25u) << bytes;  // every row shifted, none rewritten
}

// Random rows on one screen row: the painter's bytes bring the terminal's
// row from the shown text to the new one, colours and control characters
// included, and the cells past the text stay blank in colour '0'.
TEST(RowPainter, EveryChoiceLeavesTheRowAsItsText) {
  std::mt19937 random(28);
  auto pick = [&random](int n) { return int(random() % unsigned(n)); };
  auto randomText = [&](int length) {
    LineRecord r;
    for (int i = 0; i < length; ++i) {
      char ch = pick(12) == 0 ? char(1 + pick(20)) : "ab cd"[pick(5)];
      r.Insert(r.Length() + 1, std::string(1, ch), std::string(1, "0012"[pick(4)]));
    }
    return r;
  };
  for (int round = 0; round < 3000; ++round) {
    LineRecord shown = randomText(pick(80));
    LineRecord text = shown;
    switch (pick(4)) {
      case 0: {  // inserted near the start, cut at a width
        LineRecord piece = randomText(1 + pick(12));
        text.Insert(1 + pick(std::max(1, text.Length() / 4 + 1)), piece.Text(), piece.Colours());
        text.Truncate(std::min(text.Length(), 79 - pick(10)));
        break;
      }
      case 1:
        text.Erase(1 + pick(std::max(1, text.Length())), 1 + pick(12));
        text.Insert(text.Length() + 1, "tail", "");
        break;
      case 2: text = randomText(pick(80)); break;
      default: text.SetChar(1 + pick(std::max(1, text.Length())), 'z', '1');
    }
    fakes::FakeTerminal ft(Xterm());
    OutputStream& out = ft.term->Output();
    LocalScreen terminal(25);
    out.SetColour('0');
    out.ClearScreen();
    RowPainter(out).Update(LineRecord{}, shown, 7);
    out.SetColour("0125"[pick(4)]);
    out.MoveCursor(1 + pick(80), 1 + pick(25));
    terminal.Feed(ft.Output());
    RowPainter(out).Update(shown, text, 7);
    terminal.Feed(ft.Output());

    LocalScreen expected(25);
    fakes::FakeTerminal plain;
    plain.term->Output().SetColour('0');
    plain.term->Output().ClearScreen();
    RowPainter(plain.term->Output()).Update(LineRecord{}, text, 7);
    expected.Feed(plain.Output());
    ASSERT_EQ(Rows(terminal, 7, 7), Rows(expected, 7, 7))
        << "shown '" << shown.Text() << "' text '" << text.Text() << "'";
  }
}

}  // namespace
}  // namespace dv
