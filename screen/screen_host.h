#pragma once
// The screen side of the editing commands: EditorHost over the terminal and
// the editor screen, and the field editor's terminal over the output stream
// and the key reader. The dialogues other parts own stay the host's no-op
// defaults until those parts override them.
#include "buffer/editor_host.h"
#include "buffer/field_editor.h"
#include "screen/editor_screen.h"
#include "screen/screen_files.h"
#include "screen/status_lines.h"

namespace dv {

class ScreenHost : public EditorHost {
 public:
  ScreenHost(Terminal& t, MessageBuffer& b, EditorScreen& screen, StatusLines& lines, ScreenFiles& files)
      : t_(t), b_(b), screen_(screen), lines_(lines), files_(files) {}

  char ReadKeyUntimed() override { return char(t_.GetKey(false)); }
  void Bell() override { t_.Output().Write('\a'); }
  void FullRedraw() override { screen_.FullRedraw(); }
  void DrawInfoLine() override { lines_.DrawInfoLine(); }
  void CursorShape(CursorKind kind) override;
  void ShowStartScreen() override { files_.ShowStartScreen(); }
  bool PositionDisplayOn() const override { return lines_.PositionDisplayOn(); }
  void SetPositionDisplay(bool on) override { lines_.SetPositionDisplay(on); }
  void ShowBlock() override;
  void SignalHost(int event) override { t_.SignalHost(event); }
  void MoveByWindow(EditorCommand command, ScreenPoint click) override;
  void CycleLayout() override;

 protected:
  Terminal& t_;
  MessageBuffer& b_;
  EditorScreen& screen_;
  StatusLines& lines_;
  ScreenFiles& files_;
};

class TerminalField final : public FieldTerminal {
 public:
  explicit TerminalField(Terminal& t) : t_(t) {}
  KeyCommand ReadCommand() override;
  void MoveCursor(int col, int row) override { t_.Output().MoveCursor(col, row); }
  void SetColour(char colour) override { t_.Output().SetColour(colour); }
  void PutChar(char ch) override { t_.Output().WriteVisible(ch); }
  void ClearToEndOfLine() override { t_.Output().ClearToEndOfLine(); }

 private:
  Terminal& t_;
};

}  // namespace dv
