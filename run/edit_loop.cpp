#include "buffer/editor_command.h"
#include "common/text.h"
#include "dialogues/slash_command.h"
#include "run/run.h"

namespace dv {

namespace {
bool IsSlashLine(const LineRecord& r) { return r.Length() > 1 && r.CharAt(1) == '/'; }
}  // namespace

ExitChoice EditLoop(Editor& ed) {
  MessageBuffer& b = ed.B();
  Terminal& t = ed.T();
  b.RecountLastLine();
  // What the exit menu changed (a spell check) is one step of its own.
  ed.History.Checkpoint(b);
  EditorCommand command;
  do {
    b.TakeInCursorLine();
    if (b.ClampCursor()) ed.Out().Write('\a');  // it stood past the last line
    if (b.LastLine + 1 == b.MaxLines()) ed.Status->ShowStatusKeepCursor(Coloured('6', "One Line Left!"));
    if (b.LastLine == b.MaxLines()) ed.Status->ShowMessageKeepCursor(Coloured('6', "No More Lines Left.\a"));
    ed.Status->AllowPosition(true);
    ed.Follower->CommandWait(true);
    CommandKey key = t.ReadCommand();
    ed.Follower->CommandWait(false);
    ed.Status->AllowPosition(false);
    command = EditorCommand(key.Command);
    ScreenPoint click;
    if (command == EditorCommand::MouseGoto) {
      // The click the key reader saw is the command's argument.
      click = {t.MouseColumn(), t.MouseRow()};
      t.SetMouseClicked(false);
    }
    ed.History.BeginCommand(b, command);
    DispatchCommand(*ed.Edit, command, char(key.LastByte), click);
    // A slash command's effect is one step with the Enter that ran it.
    if (command == EditorCommand::Enter && b.CurLine > 1 && IsSlashLine(b.Line(b.CurLine - 1)))
      SlashCommand(ed, command);
    ed.History.EndCommand(b, command);
    ed.Screen->FollowCursor(ed.Run.Set.SCROLL);
    b.ClampCursor();
    // KeyAvailable moves what is waiting into the queue first; after the key
    // that ends the loop nothing more is taken: what the caller typed after
    // it is the host's.
    if (EndsEditLoop(command) || command == EditorCommand::Enter || !t.Input().KeyAvailable())
      ed.Screen->UpdateWindow();
  } while (!EndsEditLoop(command));  // the ending command's update is the one above
  return ExitChoiceOf(command);
}

}  // namespace dv
