/*
 * Fits the editor to the window's size and redraws it after a change. A change is marked pending
 * and followed at once during a command wait or when a dialogue offers its own redraw; otherwise
 * it stays pending until the next CommandWait(true). Fit picks either the normal layout or a
 * notice shown instead of the editor.
 */
#include "session/window_follower.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/string_numbers.h"
#include "common/text.h"
#include "config/screen_rows.h"
#include "platform/console.h"

namespace dv {

namespace {

// The notice cut to the window's width, so that it stays on its one row.
std::string WithinColumns(const std::string& notice, std::optional<int> columns) {
  return columns ? CutToColumns(notice, *columns) : notice;
}

}  // namespace

WindowFollower::WindowFollower(const ScreenParts& parts, const UserRecord& pref, int rowsAsked)
    : parts_(parts), pref_(pref), rowsAsked_(rowsAsked) {
  if (IsTerminal(1)) WatchWindowSize();
  parts_.T().Hooks().WindowChanged = [this] { Changed(); };
  Fit();
}

void WindowFollower::CommandWait(bool waiting) {
  waiting_ = waiting;
  if (waiting_ && pending_) Follow();
}

void WindowFollower::Changed() {
  pending_ = true;
  if (waiting_)
    Follow();
  else if (const std::function<void()>* redraw = parts_.T().DialogueRedraw())
    Follow(redraw);
}

void FitScreenToWindow(Terminal& t, WindowView& view, int prefRows, int rowsAsked) {
  // A preference above 0 wins over the rows asked for: 40 and 30 pass on 40, 0 and 30 pass on 30.
  SetScreenRows(t, view, ScreenRowsIn(prefRows > 0 ? prefRows : rowsAsked, t.WindowRowsNow()));
}

void WindowFollower::FitRows() { FitScreenToWindow(parts_.T(), parts_.View, pref_.PrefRows, rowsAsked_); }

void WindowFollower::Fit() {
  Terminal& t = parts_.T();
  std::optional<int> rows = t.WindowRowsNow();
  std::optional<int> columns = t.WindowColumnsNow();
  bool tooSmall = WindowTooSmall(rows, columns);
  parts_.Screen.ShowInstead(tooSmall ? WithinColumns(parts_.GetString(kStringWindowTooSmall), columns) : std::string());
  // A window that is too small but of unknown height gives 0, which sets no limit on the rows.
  parts_.Status.KeepWithin(tooSmall ? rows.value_or(0) : 0);
  if (!tooSmall) FitRows();
}

void WindowFollower::Follow(const std::function<void()>* dialogue) {
  // Cleared before the work, so a change reported meanwhile is marked anew.
  pending_ = false;
  Fit();
  parts_.Screen.KeepCursorInWindow();
  if (!dialogue) return parts_.Screen.FullRedraw();
  (*dialogue)();
  parts_.Out().Flush();
}

}  // namespace dv
