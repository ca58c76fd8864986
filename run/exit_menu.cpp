/*
 * Settles whether leaving the edit loop ends the run. ExitMenu shows the menu unless the choice is
 * already to abort or to save at once, runs the entry picked, and returns false to send the caller
 * back to editing. A save then goes through ReplyNotice when REPLY is above 0, which can cancel it
 * or put a note above the text. The choice goes back by reference for RunEditor to act on.
 */
#include <optional>
#include <string>

#include "buffer/message_buffer.h"
#include "common/string_numbers.h"
#include "common/text.h"
#include "dialogues/editor_dialogues.h"
#include "dialogues/tag_editor.h"
#include "run/editor_session.h"
#include "run/run.h"
#include "save/stored_line.h"
#include "terminal/prompts.h"

namespace dv {

namespace {
constexpr char kEscape = 27;

// The question and its answer on one row of the window: in a window too
// narrow for the whole text (it shows the too-small notice) the words are
// cut, the letters that answer it kept.
std::string WithinWindow(const std::string& words, const std::string& letters, std::optional<int> columns) {
  if (!columns) return words + letters;
  // One column stays free: in 80 columns, with the 12 of " [ASRDCT] > ", the words get 67.
  return CutToColumns(words, *columns - VisibleLength(letters) - 1) + letters;
}

// A and S do nothing here, because ExitMenu turns them into the exit choice itself.
void RunMenuEntry(Editor& ed, char key) {
  switch (key) {
    case 'R':
      ed.Status->ShowStatus("");
      ed.Status->DrawInfoLine();
      break;
    case 'T':
      EditTagLines(ed.Parts(), ed.Caller, ed.Run.StateDir);
      ed.Screen->FullRedraw();
      break;
    case 'D':
      OpenSetupMenu(ed);
      ed.Screen->FullRedraw();
      break;
    case 'C':
      OpenSpellCheck(ed);
      break;
    default:
      break;
  }
}
}  // namespace

bool ExitMenu(Editor& ed, ExitChoice& choice) {
  OutputStream& out = ed.Out();
  out.SetColour('0');
  // Two literals, since A, C and D are hex digits and would be read as part of the escape.
  std::string allowed = "\x1b" "ACDRS";
  bool result = true;
  if (choice != ExitChoice::Abort && choice != ExitChoice::SaveAtOnce) {
    // A TAG setting other than 0 takes T out of both the question and the accepted keys.
    bool tagsOn = !ed.Run.Set.TAG;
    std::string part = tagsOn ? ed.GetString(kStringExitTagEntry) : std::string();
    std::string tagLetter(tagsOn ? 1 : 0, 'T');
    allowed += tagLetter;
    const std::string question = WithinWindow(ed.GetString(kStringExitQuestion) + part, " [ASRDC" + tagLetter + "] > ",
                                              ed.T().WindowColumnsNow()) + ColourCode('1');
    bool reallyAbort = false;  // the second question, after A
    auto askAbort = [&] {
      out.SetColour('0');
      out.MoveCursor(6, ed.Status->StatusRow());
      out.ClearToEndOfLine();
      ed.Strings.WriteString(kStringReallyAbort);
    };
    ed.Status->ShowStatus(question);
    char key = 0;
    {
      // Only while the questions wait: the entries chosen draw their own screens.
      ShownScreen onResize(ed.T(), [&] {
        ed.Screen->FullRedraw();
        ed.Status->ShowStatus(question);
        if (reallyAbort) askAbort();
      });
      // A choice of Save counts as S with no key read.
      key = choice == ExitChoice::Save ? 'S' : char(ReadChoiceEcho(ed.T(), KeySet(allowed)));
      if (key == kEscape) key = 'R';
      out.SetColour('0');
      if (key == 'A') {
        // Set before the answer is awaited, so that a resize repaints this question too.
        reallyAbort = true;
        askAbort();
        char answer = char(ReadChoiceEcho(ed.T(), KeySet("\r\x1bNY")));
        // Only Y aborts; Enter, Escape and N lead back to the text.
        key = answer == 'Y' ? 'A' : 'R';
      }
    }
    RunMenuEntry(ed, key);
    result = key == 'A' || key == 'S';
    // An abort from the menu ends as the abort command does (a cleared screen).
    if (key == 'A') choice = ExitChoice::Abort;
    if (key == 'S') choice = ExitChoice::Save;
  }
  const bool saves = choice == ExitChoice::Save || choice == ExitChoice::SaveAtOnce;
  if (ed.Run.Set.REPLY > 0 && saves && !ReplyNotice(ed)) result = false;
  return result;
}

bool ReplyNotice(Editor& ed) {
  // The lower setting wins: 2 asks for every destination, 1 only for one holding @ or #. A
  // caller's 2 under a REPLY of 1 gives 1.
  int mode = std::min<int>(ed.Caller.Record.PrefReply, ed.Run.Set.REPLY);
  const std::string& dest = ed.Run.Door.MessageDestination;
  bool email = dest.find('@') != std::string::npos || dest.find('#') != std::string::npos;
  if (!(mode == 2 || (mode == 1 && email))) return true;
  AllowedKeys keys = KeySet("\r\x1b?DMNQY");
  ed.Status->ShowStatus(ed.GetString(kStringAskReply));
  char key = char(ReadChoiceEcho(ed.T(), keys));
  if (key == '?') {
    ed.Status->ShowStatus(ed.GetString(kStringReplyHelp));
    key = char(ReadChoiceEcho(ed.T(), keys));
  }
  if (key == 'Q' || key == kEscape) {
    ed.Status->ShowStatus("");
    return false;
  }
  if (key == 'Y' || key == 'N' || key == 'M') {
    StringNumber ending = key == 'Y' ? kStringReplyWanted : key == 'N' ? kStringReplyNotNeeded : kStringReplyWelcome;
    MessageBuffer& b = ed.B();
    StoredLine line = TextToLine(ed.GetString(kStringReplyNote) + ed.GetString(ending), b.LineWidth);
    b.InsertLine(1, line.record);
    // The empty line parts the note from the text, which moves down two lines.
    b.InsertLine(2, LineRecord{});
  }
  return true;
}

}  // namespace dv
