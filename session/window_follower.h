#pragma once
// The editor's screen following the window it is drawn in. A change of the
// window's size redraws the screen; when the rows came from the window (ROWS
// 0 or missing, and no preference of the caller's) the layout takes the new
// height by the layouts' rule (60, 50, 43 or 25 rows, the largest that
// fits), otherwise it keeps its rows. A window of fewer than 25 rows shows a
// one-line notice instead of a broken screen until it is large enough again.
//
// A change is acted on while the edit loop waits for a command, at once when
// it is waiting; one that comes during a dialogue waits for it, so that no
// question or page is drawn over.
namespace dv {

struct Editor;

class WindowFollower {
 public:
  // Takes over the terminal's WindowChanged hook, and has SIGWINCH noted
  // when standard output is a terminal.
  WindowFollower(Editor& ed, bool rowsFromWindow);
  WindowFollower(const WindowFollower&) = delete;
  WindowFollower& operator=(const WindowFollower&) = delete;

  // Around the edit loop's wait for a command.
  void CommandWait(bool waiting);

 private:
  void Changed();
  void Follow();

  Editor& ed_;
  bool rowsFromWindow_;
  bool pending_ = false;
  bool waiting_ = false;
};

}  // namespace dv
