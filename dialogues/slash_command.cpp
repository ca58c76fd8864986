#include "dialogues/slash_command.h"

#include <algorithm>
#include <string_view>

#include "buffer/paragraph_reflow.h"
#include "common/text.h"
#include "dialogues/editor_dialogues.h"
#include "dialogues/slash_actions.h"

namespace dv {

namespace {

using Matcher = bool (*)(std::string_view text, const Editor& ed);
using Action = void (*)(Editor& ed, EditorCommand& command);

struct SlashEntry {
  Matcher Matches;
  Action Run;
};

// The paragraph that ends on the line above the cursor (where the command
// was typed under it) reflowed; the cursor stays on its line below it.
void ReflowAbove(MessageBuffer& b, const std::string& quotePrefix) {
  const int below = b.LastLine - b.CurLine;  // lines after the cursor's, which the reflow leaves alone
  const int column = b.CurCol;
  b.MoveCursorToLine(b.CurLine - 1);
  ReflowParagraph(b, quotePrefix);
  b.MoveCursorTo(b.LastLine - below, column);
}

// Tried in this order; no text matches two entries. The save and abort lines
// stay in the text: the message save looks for them on the last line.
constexpr SlashEntry kSlashTable[] = {
    {[](std::string_view t, const Editor&) { return !t.empty() && BeginsWith("/DEFAULTS", t); },
     [](Editor& ed, EditorCommand&) {
       RemoveSlashLine(ed.B());
       OpenSetupMenu(ed);
       ed.Screen->FullRedraw();
     }},
    {[](std::string_view t, const Editor&) { return t == "/HELP"; },
     [](Editor& ed, EditorCommand&) {
       RemoveSlashLine(ed.B());
       OpenHelp(ed);
     }},
    {[](std::string_view t, const Editor&) { return t == "/CLR"; },
     [](Editor& ed, EditorCommand&) {
       ed.B().ClearAll();
       ed.B().MoveCursorToLine(1);
     }},
    {[](std::string_view t, const Editor&) { return t == "/RL"; },
     [](Editor& ed, EditorCommand&) {
       RemoveSlashLine(ed.B());
       // On line 1 there is no line before the slash line to take with it.
       if (ed.B().CurLine > 1) RemoveSlashLine(ed.B());
     }},
    {[](std::string_view t, const Editor&) { return t == "/LI"; },
     [](Editor& ed, EditorCommand&) {
       RemoveSlashLine(ed.B());
       ListMessage(ed.Parts(), ed.Title);
     }},
    {[](std::string_view t, const Editor& ed) { return t == "/TI" && ed.Run.Door.TitleChangeAllowed; },
     [](Editor& ed, EditorCommand&) {
       RemoveSlashLine(ed.B());
       if (EditTitle(ed.Parts(), *ed.Edit, ed.Title, ed.Run.Form, ed.Run.Set.COLORTITLE))
         ed.Outcome.TitleChanged = true;
     }},
    {[](std::string_view t, const Editor&) { return t == "/CHECK" || t == "/SPELL"; },
     [](Editor& ed, EditorCommand&) {
       RemoveSlashLine(ed.B());
       OpenSpellCheck(ed);
     }},
    {[](std::string_view t, const Editor&) { return t == "/RF"; },
     [](Editor& ed, EditorCommand&) {
       RemoveSlashLine(ed.B());
       ReflowAbove(ed.B(), ed.Edit->Options.QuotePrefix);
     }},
    {[](std::string_view t, const Editor&) { return t == "/RD"; },
     [](Editor& ed, EditorCommand&) {
       RemoveSlashLine(ed.B());
       ed.Screen->FullRedraw();
     }},
    {[](std::string_view t, const Editor&) {
       return t.size() <= 4 && (BeginsWith(t, "/ES") || BeginsWith(t, "/S"));
     },
     [](Editor&, EditorCommand& command) { command = EditorCommand::ExitSaveNow; }},
    {[](std::string_view t, const Editor&) { return t == "/ABT"; },
     [](Editor&, EditorCommand& command) { command = EditorCommand::ExitAbort; }},
    {[](std::string_view t, const Editor&) { return t == "/QUOTE" || t == "/Q"; },
     [](Editor& ed, EditorCommand&) {
       RemoveSlashLine(ed.B());
       OpenQuote(ed, true);
     }},
};

}  // namespace

void RemoveSlashLine(MessageBuffer& b) {
  b.MoveCursorToLine(b.CurLine - 1);
  b.DeleteLine(b.CurLine);
  b.SeparateAt(b.CurLine);
}

void SlashCommand(Editor& ed, EditorCommand& command) {
  MessageBuffer& b = ed.B();
  std::string text = UpperTrim(b.Line(b.CurLine - 1).Text());
  for (const SlashEntry& entry : kSlashTable) {
    if (entry.Matches(text, ed)) {
      entry.Run(ed, command);
      return;
    }
  }
}

}  // namespace dv
