#include <cstring>

#include "common/string_numbers.h"
#include "common/text.h"
#include "platform/exit.h"
#include "run/editor_session.h"
#include "run/run.h"
#include "save/file_ops.h"
#include "session/record_lock_wait.h"
#include "spell/word_lists.h"
#include "terminal/prompts.h"

namespace dv {

namespace {
void AskAboutTag(Editor& ed) {
  if (!ed.Caller.Record.PrefAskTag || ed.Run.Set.TAG) return;
  ed.Status->ShowStatus(ed.GetString(kStringAskTagLine));
  if (ReadChoiceEcho(ed.T(), KeySet("\rNY")) == 'N') ed.PersonalTagOff = true;
}

SaveStatus FinalSave(Editor& ed) {
  AskAboutTag(ed);
  // The save's progress text goes on the last row, not after a question
  // answered on the row above (where it ran over the row's end), and the
  // line end after it leaves the host's next output below the screen
  // rather than inside the text.
  ed.Status->ShowMessage("");
  SaveFlag saveFlag = SaveFlag::NotGiven;
  return SaveForTheHost(ed, SaveMoment::Final, saveFlag);
}
}  // namespace

bool SaveOnTheWayOut(Editor& ed, ExitChoice choice) {
  ed.Outcome.ExitCode = 1;
  // An abort, or a final save of an empty new message ("Aborted"), tells the
  // host not to take the message, even one saved while the caller was editing.
  if (choice != ExitChoice::Save && choice != ExitChoice::SaveAtOnce) {
    WithdrawMessageSaved();
    return true;
  }
  SaveStatus status = FinalSave(ed);
  if (status.Ok()) {
    if (status.nothingWritten)
      WithdrawMessageSaved();
    else
      ed.Outcome.ExitCode = 0;
    return true;
  }
  ed.Screen->FullRedraw();
  ed.Status->ShowStatus(status.message);
  return false;
}

void Shutdown(Editor& ed, ExitChoice choice) {
  OutputStream& out = ed.Out();
  if (choice == ExitChoice::Abort) out.ClearScreen();
  RecordFileStatus record = WriteUserRecord(ed.Run.StateDir, ed.Caller, RecordLockWait(ed.T()));
  out.NewLine();
  out.SetColour('0');
  out.ClearToEndOfLine();
  if (record.Busy()) {
    out.Write(std::string(kRecordBusyNotice) + "\r\n");
  } else if (!record.Ok()) {
    // The message is saved; the operator learns why the record is not.
    out.Write("Could not write " + record.Path + ": " + std::strerror(record.Errno) +
              "; the caller's record is not updated.\r\n");
  }
  DeleteWordList(ed.Run.WorkDir, kIgnoreListName);
  EraseFile("EDITOR.INF");
  out.Flush();
}

}  // namespace dv
