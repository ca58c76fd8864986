#include "common/string_numbers.h"
#include "common/text.h"
#include "run/run.h"
#include "session/message_file_screen.h"

namespace dv {

RunOutcome RunEditor(RunConfig& run, Editor& ed) {
  if (!StartUp(run, ed)) return ed.Outcome;
  LoadMessage(ed.Parts(), ed.Run.Form, ed.Run.MessageFileName, 1, &ed.Tail);
  // The load may have drawn its progress bar on row 1, which a layout without
  // a header row would otherwise leave standing beside the first line.
  ed.Screen->FullRedraw();
  // The writer is told that part of the message is out of sight (and safe).
  if (!ed.Tail.Empty())
    ed.Status->ShowStatus(Coloured('6', Decimal(long(ed.Tail.Size())) + " " + ed.GetString(kStringTailKept)));
  if (!ed.Run.LocalNotice.empty()) ed.Status->ShowLocalNotice(ed.Run.LocalNotice);
  MessageBuffer& b = ed.B();
  ed.History.Reset(b);  // undo goes back as far as the message as loaded
  do {
    ed.Out().SetColour(b.CurColour);
    ed.Out().MoveCursor(b.CurCol, ed.View.RowOf(b.CurLine));
    ed.Outcome.Choice = EditLoop(ed);
  } while (!ExitMenu(ed, ed.Outcome.Choice) || !SaveOnTheWayOut(ed, ed.Outcome.Choice));
  Shutdown(ed, ed.Outcome.Choice);
  return ed.Outcome;
}

}  // namespace dv
