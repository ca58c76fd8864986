#include "common/exit.h"
#include "common/text.h"
#include "run/run.h"
#include "run/session.h"
#include "save/file_ops.h"
#include "spell/word_lists.h"
#include "terminal/prompts.h"

namespace dv {

namespace {
// "... bytes of this message are kept unseen and saved after your text."
constexpr int kStringTailKept = 150;

void AskAboutTag(Editor& ed) {
  if (!ed.Caller.Record.PrefAskTag || ed.Set.TAG) return;
  ed.Status->ShowStatus(ed.GetString(101));
  if (ReadChoiceEcho(ed.T(), KeySet("\rNY")) == 'N') ed.PersonalTagOff = true;
}

SaveStatus FinalSave(Editor& ed) {
  AskAboutTag(ed);
  int saveFlag = 0;
  return SaveForTheHost(ed, saveFlag);
}

// True when the run may end: the choice does not save, or the save went
// through (ExitCode then tells the host which). A failed save never ends the
// run: the caller is back in the editor with the text intact, told why, and
// may try again, save under another name or leave without saving.
bool SaveOnTheWayOut(Editor& ed, char choice) {
  ed.ExitCode = 1;
  // An abort, or a final save of an empty new message ("Aborted"), tells the
  // host not to take the message, even one saved while the caller was editing.
  if (choice != '2' && choice != '4') {
    WithdrawMessageSaved();
    return true;
  }
  // The save's progress text goes on the last row, and the line end after it
  // leaves the shell's prompt below the screen rather than inside the text.
  if (choice == '4') ed.Status->ShowMessage("");
  SaveStatus status = FinalSave(ed);
  if (status.Ok()) {
    if (status.nothingWritten)
      WithdrawMessageSaved();
    else
      ed.ExitCode = 0;
    return true;
  }
  ed.Screen->FullRedraw();
  ed.Status->ShowStatus(status.message);
  return false;
}
}  // namespace

void Shutdown(Editor& ed, char choice) {
  OutputStream& out = ed.Out();
  if (choice == '1') out.ClearScreen();
  RecordFileStatus record = WriteUserRecord(ed.HomeDir, ed.Caller, RecordLockWait(ed));
  out.NewLine();
  out.SetColour('0');
  out.ClearToEndOfLine();
  if (record.Busy()) {
    out.Write(std::string(kRecordBusyNotice) + "\r\n");
  } else if (!record.Ok()) {
    out.Write("Could not write " + record.Path + "\r\n");
  }
  DeleteWordList(ed.WorkDir, kIgnoreListName);
  EraseFile("EDITOR.INF");
  out.Flush();
}

int RunEditor(Editor& ed) {
  if (!StartUp(ed)) return ed.ExitCode;
  LoadMessage(ed, ed.MessageFileName, 1, &ed.Tail);
  // The load may have drawn its progress bar on row 1, which a layout without
  // a header row would otherwise leave standing beside the first line.
  ed.Screen->FullRedraw();
  // The writer is told that part of the message is out of sight (and safe).
  if (!ed.Tail.Empty())
    ed.Status->ShowStatus("\x03" "6" + Decimal(long(ed.Tail.Size())) + " " +
                          ed.GetString(kStringTailKept) + "\x03" "0");
  if (!ed.LocalNotice.empty()) ed.Status->ShowLocalNotice(ed.LocalNotice);
  MessageBuffer& b = ed.B();
  ed.History.Reset(b);  // undo goes back as far as the message as loaded
  do {
    ed.Out().SetColour(b.CurColour);
    ed.Out().MoveCursor(b.CurCol, ed.View.RowOf(b.CurLine));
    ed.ExitChoiceValue = EditLoop(ed);
  } while (!ExitMenu(ed, ed.ExitChoiceValue) || !SaveOnTheWayOut(ed, ed.ExitChoiceValue));
  Shutdown(ed, ed.ExitChoiceValue);
  return ed.ExitCode;
}

}  // namespace dv
