/*
 * Turns a slash line, found just above the cursor once Enter has run, into the exit command that
 * EditLoop then sees.
 */
#include "run/slash_command.h"

#include "common/text.h"

namespace dv {

void RemoveSlashLine(Editor& ed) {
  MessageBuffer& b = ed.B();
  b.CurLine -= 1;
  b.DeleteLine(b.CurLine);
}

void SlashCommand(Editor& ed, EditorCommand& command) {
  MessageBuffer& b = ed.B();
  std::string text = UpperTrim(b.Line(b.CurLine - 1).Text());
  // /S, /SAV and /ES match; /SAVE is too long.
  if (text.size() <= 4 && (BeginsWith(text, "/ES") || BeginsWith(text, "/S"))) {
    command = EditorCommand::ExitSaveNow;
  } else if (text == "/ABT") {
    command = EditorCommand::ExitAbort;
  }
}

}  // namespace dv
