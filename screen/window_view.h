#pragma once
// The view of the message: how tall the screen is, which layout it has, which
// rows the editing window takes and which lines it shows. The screen owns it;
// the buffer knows nothing of it.
//
// Invariants (SetLayout keeps them): WindowBottomRow = ScreenRows - 2 (the
// status line and the message line below it), WindowHeight = WindowBottomRow -
// WindowTopRow, BottomLine = TopLine + WindowHeight.
#include "buffer/editor_command.h"
#include "buffer/message_buffer.h"
#include "terminal/terminal.h"

namespace dv {

struct WindowView {
  int TopLine = 1;
  int BottomLine = 19;
  int WindowTopRow = 5;
  int WindowBottomRow = 23;
  int WindowHeight = 18;
  int ScreenRows = 25;
  int ScreenLayout = 0;
  int PageOverlap = 3;  // lines a page keeps of the one before

  // Window geometry for a header layout 0..4 (other values only recompute
  // WindowHeight and BottomLine).
  void SetLayout(int layout);
  // The screen row of a line in the window.
  int RowOf(int line) const { return WindowTopRow + line - TopLine; }

  // Where a line that left the window brings it back.
  enum class Landing {
    AtEdge,     // on the window's edge it crossed: the window moves just far enough
    FourthRow,  // the fourth row in from the far edge: the window jumps
  };
  // The one rule that keeps a line in the window: a line above or below it
  // moves the window by the landing, which stays within lines 1..maxLines
  // when it jumps.
  void KeepInView(int line, int maxLines, Landing landing);
  // The window put at `top`, moved up where it would pass maxLines (not above line 1).
  void ShowFrom(int top, int maxLines);
};

// The cursor moves that go by the window: WindowTop, WindowBottom, TextTop,
// PageUp, PageDown, and MouseGoto to `click`. Paging moves the cursor and the
// window together, so the cursor keeps its window row.
void MoveByWindow(WindowView& view, MessageBuffer& b, EditorCommand command, ScreenPoint click);

// Tells the terminal (its options and the local screen grid) and the view
// (ScreenRows and the window of the current layout) the new height.
void SetScreenRows(Terminal& t, WindowView& view, int rows);

}  // namespace dv
