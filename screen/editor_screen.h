#pragma once
// The editor screen: the header rows of the layout, the editing window and
// its incremental redraw. The screen image (`image_`) holds what each window
// row shows; the window is redrawn by comparing each row with it and sending
// only what changed, with a colour change only where the colour does change:
// the row from its first difference on, or, on a terminal that moves text,
// rows scrolled and characters shifted where that costs fewer bytes
// (MoveShiftedRows, row_painter.h). The image moves as the terminal does.
#include <string>
#include <utility>
#include <vector>

#include "buffer/message_buffer.h"
#include "screen/status_lines.h"
#include "screen/window_view.h"
#include "terminal/terminal.h"

namespace dv {

struct HeaderText {
  std::string Title;
  std::string Destination;
};

class EditorScreen {
 public:
  EditorScreen(Terminal& t, const MessageBuffer& b, WindowView& view, StatusLines& lines);

  WindowView& View() { return view_; }

  // Brings the window up to date with the message; a cursor line outside
  // the window first moves it just far enough.
  void UpdateWindow();
  void FullRedraw();
  void DrawHeader();
  // What the edit loop does after every command: with `scroll` (the SCROLL
  // setting) a cursor one line beyond the window scrolls it by that line;
  // then a cursor outside the window makes it jump.
  void FollowCursor(bool scroll);
  void KeepCursorInWindow();
  // One-line scrolls of the window (the SCROLL setting).
  void ScrollWindowUp(int left, int top, int right, int bottom);
  void ScrollWindowDown(int left, int top, int right, int bottom);
  // While `notice` is not empty the screen shows it alone (a window too
  // small for the editor): a full redraw writes the notice, and the window
  // is neither updated nor scrolled. The lines go on changing meanwhile and
  // are all there at the next full redraw after the notice is lifted.
  void ShowInstead(std::string notice) { notice_ = std::move(notice); }

  HeaderText Header;

 private:
  void UpdateRow(int line, int row);
  // What line `line` looks like in the window, made in `made` where it is
  // not the line itself: the lines of a marked block (both marks set, the
  // first not after the last) in the block colour; a centred line away from
  // the cursor centred, without its "/C:" (on the cursor line the "/C:" is
  // there to edit); every other line as it is, in its own colours.
  const LineRecord& Drawn(int line, LineRecord& made) const;
  bool InBlock(int line) const;
  void MoveShiftedRows();
  bool ScrollsLocally() const;
  void FitImage();

  Terminal& t_;
  const MessageBuffer& b_;  // read only: a redraw must not count as a change of the lines it shows
  WindowView& view_;
  StatusLines& lines_;
  // At least 50 rows; a taller window (a screen of more than 52 rows) grows it.
  std::vector<LineRecord> image_;
  std::string notice_;
};

// The ruler: '[' and ']' at the ends, the tens digit at multiples of 10, '|'
// at other multiples of 5, '.' elsewhere; lineWidth characters.
std::string Ruler(int lineWidth);

}  // namespace dv
