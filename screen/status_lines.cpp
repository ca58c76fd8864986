/*
 * Writes the rows under the window and, through two terminal hooks, shows the cursor's column and
 * line while idle and wipes a temporary text after a key. Texts for a row go through ShowOnRow,
 * except the operator's local ones, which go straight to the video after a flush. pending_ links
 * the two hooks: while it names the status row, the idle hook leaves that row alone, until
 * AfterKey resets it.
 */
#include "screen/status_lines.h"

#include <algorithm>

#include "common/string_numbers.h"
#include "common/text.h"

namespace dv {

StatusLines::StatusLines(Terminal& t, MessageBuffer& b, const WindowView& view)
    : t_(t), b_(b), view_(view) {
  // The hooks stay installed for the whole run and consult the state here:
  // a hook that replaced itself would destroy the callable it is running in.
  t_.Hooks().IdleHook = [this] {
    // A notice waiting for the next key keeps the row until that key wipes it.
    if (positionOn_ && positionAllowed_ && pending_ != Pending::Status) ShowPosition();
  };
  t_.Hooks().AfterKeyHook = [this] { AfterKey(); };
}

// With keepWithin_ at 10 and a window bottom of 23, rows 24 and 25 both become 10; at 0 they stay
// 24 and 25.
int StatusLines::Kept(int row) const { return keepWithin_ > 0 ? std::min(row, keepWithin_) : row; }
int StatusLines::StatusRow() const { return Kept(view_.WindowBottomRow + 1); }
int StatusLines::MessageRow() const { return Kept(view_.WindowBottomRow + 2); }

void StatusLines::ShowOnRow(int row, std::string_view text, bool keepCursor) {
  OutputStream& out = t_.Output();
  // Asking where the cursor is flushes the output: only a caller that keeps it asks.
  int column = keepCursor ? out.CurrentColumn() : 0;
  int cursorRow = keepCursor ? out.CurrentRow() : 0;
  out.MoveCursor(1, row);
  out.ClearToEndOfLine();
  out.Write(text);
  if (keepCursor) out.MoveCursor(column, cursorRow);
}

void StatusLines::ShowStatus(std::string_view text) {
  // A text with nothing visible empties the row, so the shown position is forgotten and
  // ShowPosition draws it again even if the cursor has not moved.
  if (VisibleLength(text) == 0) shownCol_ = -1;
  ShowOnRow(StatusRow(), text, false);
}
void StatusLines::ShowLocalNotice(std::string_view text) {
  if (!t_.Options().LocalOnlyActive()) return ShowStatus(text);
  t_.Output().Flush();
  t_.Video().WriteLocalText(text, 1, StatusRow(), 0x0E);
}

void StatusLines::ShowMessage(std::string_view text) { ShowOnRow(MessageRow(), text, false); }
void StatusLines::ShowStatusKeepCursor(std::string_view text) { ShowOnRow(StatusRow(), text, true); }
void StatusLines::ShowMessageKeepCursor(std::string_view text) { ShowOnRow(MessageRow(), text, true); }

// There is one saved position, not a stack: a second save, AfterKey's included, replaces the
// first.
void StatusLines::SaveCursorPosition() {
  savedColumn_ = t_.Output().CurrentColumn();
  savedRow_ = t_.Output().CurrentRow();
}

void StatusLines::RestoreCursorPosition() { t_.Output().MoveCursor(savedColumn_, savedRow_); }

void StatusLines::DrawInfoLine() {
  const StringSource& str = t_.Strings();
  ShowMessage(str(kStringMaxLines) + " " + Decimal(b_.MaxLines()) + "  " +
              Coloured('4', str(b_.InsertMode ? kStringInsertMode : kStringOverwriteMode)));
  if (!t_.Options().LocalOnlyActive()) return;  // the operator is the caller: nothing extra
  std::string local = Info.UserName.empty()
                          ? str(kStringSettingsFile) + Info.SettingsFile
                          : Info.UserName + "  " + Info.UserAlias + " #" + Decimal(Info.UserNumber);
  // The local text starts relative to the end of the message just written: a cursor left at column
  // 40 puts it at column 42.
  t_.Output().Flush();
  t_.Video().WriteLocalText(local, t_.Output().CurrentColumn() + 2, t_.Video().LocalCursorRow(), 0x07);
}

void StatusLines::ShowLiteral(std::string_view text) {
  OutputStream& out = t_.Output();
  out.SetColour('0');
  out.WriteVisible(text);
}

void StatusLines::SetPositionDisplay(bool on) {
  positionOn_ = on;
  shownCol_ = -1;
  if (!on) ShowStatus(ColourCode('0'));
}

void StatusLines::ShowPosition() {
  // The idle hook can call this repeatedly, so an unmoved cursor writes nothing; going from 5:2 to
  // 5:3 does.
  if (b_.CurCol != shownCol_ || b_.CurLine != shownLine_)
    ShowStatusKeepCursor(ColourCode('0') + Decimal(b_.CurCol) + ":" + Decimal(b_.CurLine));
  shownCol_ = b_.CurCol;
  shownLine_ = b_.CurLine;
}

void StatusLines::AfterKey() {
  Pending pending = pending_;
  if (pending == Pending::None) return;
  // Reset before the wipe, so one request wipes one text and later keys leave the row alone.
  pending_ = Pending::None;
  SaveCursorPosition();
  if (pending == Pending::Status)
    ShowStatus(ColourCode('0'));
  else
    ShowMessage(ColourCode('0'));
  RestoreCursorPosition();
}

}  // namespace dv
