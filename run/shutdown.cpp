#include "common/exit.h"
#include "run/run.h"
#include "run/session.h"
#include "save/file_ops.h"
#include "save/result_files.h"
#include "spell/word_lists.h"
#include "terminal/prompts.h"

namespace dv {

namespace {
void AskAboutTag(Editor& ed) {
  if (!ed.Caller.Record.PrefAskTag || ed.Set.TAG) return;
  ed.Status->ShowStatus(ed.GetString(101));
  if (ReadChoiceEcho(ed.T(), KeySet("\rNY")) == 'N') ed.PersonalTagOff = true;
}

// Saves the message and tells the host; false when something could not be
// written (the caller has been told), which makes the run "not saved".
bool SaveAndReport(Editor& ed) {
  AskAboutTag(ed);
  int saveFlag = 0;
  if (!SaveMessage(ed, saveFlag).Ok()) return false;
  SaveStatus result = WriteResultFiles(saveFlag, ed.Door.MessageTitle, ed.Set.RESULT, ed.TitleChanged);
  if (!result.Ok()) {
    ed.Out().NewLine();
    ed.Out().Write(result.message);
    ed.Out().NewLine();
    return false;
  }
  return true;
}
}  // namespace

void Shutdown(Editor& ed, char choice) {
  OutputStream& out = ed.Out();
  if (choice == '1') out.ClearScreen();
  if (choice == '4') ed.Status->ShowMessageKeepCursor("");
  bool save = choice == '2' || choice == '4';
  ed.ExitCode = save && SaveAndReport(ed) ? 0 : 1;
  RecordFileStatus record = WriteUserRecord(ed.HomeDir, ed.Caller);
  out.NewLine();
  out.SetColour('0');
  out.ClearToEndOfLine();
  if (!record.Ok()) {
    out.Write("Could not write " + record.Path + "\r\n");
  }
  DeleteWordList(ed.WorkDir, kIgnoreListName);
  EraseFile("EDITOR.INF");
  out.Flush();
  EndProgram(ed.ExitCode);
}

void RunEditor(Editor& ed) {
  StartUp(ed);
  LoadMessage(ed, ed.MessageFileName, 1);
  // The load may have drawn its progress bar on row 1, which a layout without
  // a header row would otherwise leave standing beside the first line.
  ed.Screen->FullRedraw();
  MessageBuffer& b = ed.B();
  do {
    ed.Out().SetColour(b.CurColour);
    ed.Out().MoveCursor(b.CurCol, b.WindowTopRow + b.CurLine - b.TopLine);
    ed.ExitChoiceValue = EditLoop(ed);
  } while (!ExitMenu(ed, ed.ExitChoiceValue));
  Shutdown(ed, ed.ExitChoiceValue);
}

}  // namespace dv
