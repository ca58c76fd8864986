#include "session/window_follower.h"

#include <optional>

#include "config/screen_rows.h"
#include "platform/console.h"
#include "session/editor.h"

namespace dv {

namespace {
constexpr int kTooSmallNotice = 151;
}  // namespace

WindowFollower::WindowFollower(Editor& ed, bool rowsFromWindow) : ed_(ed), rowsFromWindow_(rowsFromWindow) {
  if (IsTerminal(1)) WatchWindowSize();
  ed_.T().Hooks().WindowChanged = [this] { Changed(); };
  // A window already too small at the start gets the notice at the first wait.
  std::optional<int> rows = ed_.T().WindowRowsNow();
  pending_ = rows && *rows < kSmallestLayoutRows;
}

void WindowFollower::CommandWait(bool waiting) {
  waiting_ = waiting;
  if (waiting_ && pending_) Follow();
}

void WindowFollower::Changed() {
  pending_ = true;
  if (waiting_) Follow();
}

void WindowFollower::Follow() {
  pending_ = false;
  Terminal& t = ed_.T();
  std::optional<int> rows = t.WindowRowsNow();
  while (rows && *rows < kSmallestLayoutRows) {
    OutputStream& out = t.Output();
    out.SetColour('0');
    out.ClearScreen();
    out.Write(ed_.GetString(kTooSmallNotice));
    out.Flush();
    t.WaitForWindowChange();
    rows = t.WindowRowsNow();
  }
  if (rowsFromWindow_ && rows) SetScreenRows(t, ed_.View, RoundScreenRows(*rows));
  ed_.Screen->KeepCursorInWindow();
  ed_.Screen->FullRedraw();
}

}  // namespace dv
