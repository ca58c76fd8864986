#pragma once
// The editor's screen following the window it is drawn in. A change of the
// window's size redraws the screen at its new height: the rows asked for (a
// caller's preference, else the command line's ROWS) when given, else the
// window's own height (60, 50, 43 or 25 for a window of 25 rows or more,
// the window's height below that), never taller than the window. A window
// under 10 rows or 80 columns shows a one-line notice in place of the
// editor, cut to the window's width so that it keeps to its row; keys go on
// working meanwhile (the exit menu asks its question on the window's last
// row), and the editor is back as soon as the window is large enough again.
//
// A change is acted on at once: while the edit loop waits for a command the
// editor screen is drawn again; while a dialogue is open (a ShownScreen of
// terminal/terminal.h lives) the dialogue draws itself again at the new size,
// in the middle of its wait for a key. A change during anything else waits
// for the next of those.
#include <functional>

#include "records/user_record.h"
#include "session/screen_parts.h"

namespace dv {

// The screen takes the height the rows asked for (the caller's preference
// when not 0, else ROWS of the command line) and the window give it now;
// nothing is drawn.
void FitScreenToWindow(Terminal& t, WindowView& view, int prefRows, int rowsAsked);

class WindowFollower {
 public:
  // Takes over the terminal's WindowChanged hook, and has SIGWINCH noted
  // when standard output is a terminal. A window too small at the start
  // shows the notice from the first screen on. `pref` is the caller's record
  // (its rows preference may change while the run goes on), `rowsAsked`
  // ROWS of the command line.
  WindowFollower(const ScreenParts& parts, const UserRecord& pref, int rowsAsked);
  WindowFollower(const WindowFollower&) = delete;
  WindowFollower& operator=(const WindowFollower&) = delete;

  // Around the edit loop's wait for a command.
  void CommandWait(bool waiting);
  // The screen takes the height the rows asked for and the window give it
  // now (after the caller's preference changed); nothing is drawn.
  void FitRows();

 private:
  void Changed();
  // The screen at the window's size now, drawn again: the editor screen, or
  // the open dialogue with `dialogue`, its redraw.
  void Follow(const std::function<void()>* dialogue = nullptr);
  // Shows the notice in place of the editor when the window is too small
  // for it, else takes the window's height.
  void Fit();

  ScreenParts parts_;
  const UserRecord& pref_;
  int rowsAsked_;
  bool pending_ = false;
  bool waiting_ = false;
};

}  // namespace dv
