#pragma once
// The two rows under the editing window: the status line (WindowBottomRow + 1)
// for results and warnings, and the message line (WindowBottomRow + 2, the
// last row) for prompts and the standing information. Also the column:line
// display and the wiping of a temporary text after the next key.
#include <string>
#include <string_view>

#include "buffer/message_buffer.h"
#include "screen/window_view.h"
#include "terminal/terminal.h"

namespace dv {

// Who the sysop sees on the message line (local screen only).
struct InfoLineText {
  std::string UserName;      // empty: no caller's record
  std::string UserAlias;
  int UserNumber = 0;
  std::string SettingsFile;  // shown when there is no caller's record
};

class StatusLines {
 public:
  // Takes over the terminal's idle and after-key hooks.
  StatusLines(Terminal& t, MessageBuffer& b, const WindowView& view);
  StatusLines(const StatusLines&) = delete;
  StatusLines& operator=(const StatusLines&) = delete;

  void ShowStatus(std::string_view text);
  // A notice for the operator (no colour codes): written on the local screen
  // only, over the status row, when the caller has a screen of their own;
  // else on the status line of the one screen.
  void ShowLocalNotice(std::string_view text);
  void ShowMessage(std::string_view text);
  void ShowMessageKeepCursor(std::string_view text);
  // ShowStatus, then the cursor goes back where it stood (a warning shown
  // while the caller types must not take the cursor away from the text).
  void ShowStatusKeepCursor(std::string_view text);
  void SaveCursorPosition();
  void RestoreCursorPosition();
  void DrawInfoLine();
  // Writes text in colour '0' with control characters made visible.
  void ShowLiteral(std::string_view text);

  // The column:line display before each key wait of the edit loop's command
  // reading, and only there: a dialogue's question on the status row is never
  // covered by it, nor a notice that waits for the next key. A status row
  // cleared by anyone gets it back at the next command wait.
  bool PositionDisplayOn() const { return positionOn_; }
  void SetPositionDisplay(bool on);
  void ShowPosition();
  void AllowPosition(bool allowed) { positionAllowed_ = allowed; }

  // A temporary text stays until the next key has been read, then is wiped.
  void ClearStatusAfterKey() { pending_ = Pending::Status; }
  void ClearMessageAfterKey() { pending_ = Pending::Message; }
  // A temporary text on the status line, wiped after the next key.
  void ShowStatusUntilKey(std::string_view text) {
    ShowStatus(text);
    ClearStatusAfterKey();
  }

  // The rows of the two lines. In a window shorter than the screen (too
  // small to draw the editor in) they are kept on its last row, so that a
  // question asked there can be seen; `rows` 0 puts them back.
  int StatusRow() const;
  int MessageRow() const;
  void KeepWithin(int rows) { keepWithin_ = rows; }

  InfoLineText Info;

 private:
  enum class Pending { None, Status, Message };
  void ShowOnRow(int row, std::string_view text, bool keepCursor);
  void AfterKey();
  // `row`, kept within the window while KeepWithin holds.
  int Kept(int row) const;

  Terminal& t_;
  MessageBuffer& b_;
  const WindowView& view_;
  int savedColumn_ = 1, savedRow_ = 1;
  bool positionOn_ = false;
  bool positionAllowed_ = false;
  int shownCol_ = -1, shownLine_ = -1;
  Pending pending_ = Pending::None;
  int keepWithin_ = 0;
};

}  // namespace dv
