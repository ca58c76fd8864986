/*
 * Carries out editing commands on the screen through the terminal, the window view and the status
 * lines, and hands key commands to the field editor.
 */
#include "screen/screen_host.h"

#include "common/text.h"

namespace dv {

void ScreenHost::CursorShape(CursorKind kind) {
  t_.Output().Flush();
  t_.Video().SetCursorStyle(kind == CursorKind::Block ? CursorStyle::Block : CursorStyle::Underline);
}

void ScreenHost::ShowBlock() {
  lines_.ShowStatusUntilKey("Block Begin Line " + Decimal(b_.BlockBegin) + ", Block Ending Line " +
                            Decimal(b_.BlockEnd));
}

void ScreenHost::MoveByWindow(EditorCommand command, ScreenPoint click) {
  // Without dv:: the name would find this member, which takes only two arguments.
  dv::MoveByWindow(screen_.View(), b_, command, click);
}

void ScreenHost::CycleLayout() {
  WindowView& view = screen_.View();
  // Layouts run from 0 to 4, so 4 goes back to 0.
  view.SetLayout((view.ScreenLayout + 1) % 5);
  screen_.FullRedraw();
}

KeyCommand TerminalField::ReadCommand() {
  CommandKey key = t_.ReadCommand();
  return {static_cast<EditorCommand>(key.Command), char(key.LastByte)};
}

}  // namespace dv
