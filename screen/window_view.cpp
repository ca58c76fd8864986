#include "screen/window_view.h"

#include <algorithm>

namespace dv {

namespace {
// Rows a jumping window keeps beyond the line it brings back.
constexpr int kJumpRows = 3;

// Lines a page moves: the window less the lines it keeps of the page before,
// PageOverlap of them, but no more than a quarter of a small window: a page
// of the 4-row window of a 10-row screen moves 2 lines, not none.
int PageStep(const WindowView& v) {
  int rows = v.WindowHeight + 1;
  return std::max(v.WindowHeight - std::min(v.PageOverlap, rows / 4), 1);
}

// The cursor's new line.
int PageUp(WindowView& v, int line) {
  line = std::max(line, 1);
  int row = line - v.TopLine;
  line = line - PageStep(v);
  v.TopLine = line - row;
  v.BottomLine = v.TopLine + v.WindowHeight;
  if (v.TopLine < 1) {
    v.TopLine = 1;
    line = 1;
    v.BottomLine = 1 + v.WindowHeight;
  }
  return std::max(line, 1);
}

int PageDown(WindowView& v, int line, int maxLines) {
  // The window never ends on the last line: paging stops one line short of it.
  int lastStop = std::max(maxLines - 1, 1);
  if (line > maxLines) line = lastStop;
  int row = line - v.TopLine;
  line = line + PageStep(v);
  v.TopLine = line - row;
  v.BottomLine = v.TopLine + v.WindowHeight;
  if (v.BottomLine > maxLines) {
    v.BottomLine = lastStop;
    v.TopLine = v.BottomLine - v.WindowHeight;
    if (v.TopLine < 1) {
      v.TopLine = 1;
      v.BottomLine = 1 + v.WindowHeight;
    }
    line = lastStop;
  }
  return line;
}

// A click inside the window moves the cursor there; one elsewhere does nothing.
void MouseGoto(const WindowView& v, MessageBuffer& b, ScreenPoint click) {
  if (click.Row < v.WindowTopRow || click.Row > v.WindowBottomRow) return;
  b.MoveCursorTo(v.TopLine + click.Row - v.WindowTopRow, std::min(click.Column, b.LineWidth + 1));
}
}  // namespace

void WindowView::SetLayout(int layout) {
  static constexpr int kTopRow[] = {5, 1, 3, 2, 2};
  if (layout >= 0 && layout <= 4) {
    ScreenLayout = layout;
    WindowTopRow = kTopRow[layout];
    WindowBottomRow = ScreenRows - 2;
  }
  WindowHeight = WindowBottomRow - WindowTopRow;
  BottomLine = TopLine + WindowHeight;
}

void WindowView::KeepInView(int line, int maxLines, Landing landing) {
  // Rows between the landing row and the edge the line crossed.
  const bool jump = landing == Landing::FourthRow;
  const int inside = jump ? std::max(WindowHeight - kJumpRows, 0) : 0;
  if (line > BottomLine) {
    TopLine = line - WindowHeight + inside;
    BottomLine = TopLine + WindowHeight;
    if (jump && BottomLine > maxLines) {
      BottomLine = maxLines;
      TopLine = maxLines - WindowHeight;
    }
  }
  if (line < TopLine) {
    TopLine = line - inside;
    BottomLine = TopLine + WindowHeight;
  }
  // A buffer shorter than the window keeps the window at its first line.
  if (jump && TopLine < 1) {
    TopLine = 1;
    BottomLine = 1 + WindowHeight;
  }
}

void WindowView::ShowFrom(int top, int maxLines) {
  TopLine = top;
  BottomLine = TopLine + WindowHeight;
  if (BottomLine > maxLines) {
    BottomLine = maxLines;
    TopLine = std::max(BottomLine - WindowHeight, 1);
  }
}

void MoveByWindow(WindowView& view, MessageBuffer& b, EditorCommand command, ScreenPoint click) {
  switch (command) {
    case EditorCommand::WindowTop: b.MoveCursorToLine(view.TopLine); break;
    case EditorCommand::WindowBottom: b.MoveCursorToLine(view.BottomLine); break;
    case EditorCommand::TextTop:
      b.MoveCursorToLine(1);
      view.TopLine = 1;
      view.SetLayout(view.ScreenLayout);
      break;
    case EditorCommand::PageUp: b.MoveCursorToLine(PageUp(view, b.CurLine)); break;
    case EditorCommand::PageDown: b.MoveCursorToLine(PageDown(view, b.CurLine, b.MaxLines())); break;
    case EditorCommand::MouseGoto: MouseGoto(view, b, click); break;
    default: break;
  }
}

void SetScreenRows(Terminal& t, WindowView& view, int rows) {
  t.SetScreenRows(rows);
  view.ScreenRows = rows;
  view.SetLayout(view.ScreenLayout);
}

}  // namespace dv
