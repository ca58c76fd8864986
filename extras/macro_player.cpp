#include "extras/macro_player.h"

#include "buffer/editor_command.h"
#include "common/text.h"
#include "extras/macros.h"
#include "extras/shell.h"
#include "platform/files.h"

namespace dv {

namespace {
std::optional<std::string> ReadHomeFile(const Editor& ed, const char* name) {
  std::optional<std::string> path = FindExisting(ed.Run.HomeDir + name);
  return path ? ReadFileBytes(*path) : std::nullopt;
}

// Keystrokes go behind what is waiting. What does not fit the queue now is
// left out and the operator told (the notice stays while the keystrokes,
// which are keys too, are read); keys typed later wait at their source.
void StuffKeystrokes(Editor& ed, const std::vector<std::string>& lines) {
  std::string keys;
  for (const std::string& l : lines) keys += l;
  std::size_t room = ed.T().Input().StuffRoom();
  if (keys.size() > room) {
    ed.Status->ShowMessageKeepCursor("Macro too long: " + Decimal(long(room)) + " of " +
                                     Decimal(long(keys.size())) + " keystrokes played");
    keys.resize(room);
  }
  ed.T().Input().StuffInput(keys);
}

void TypeText(Editor& ed, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    for (char c : line) {
      if (c == '\r')
        DispatchCommand(*ed.Edit, EditorCommand::Enter, c);
      else
        DispatchCommand(*ed.Edit, EditorCommand::TypeChar, c);
    }
    if (!ed.T().Input().KeyAvailable()) ed.Screen->UpdateWindow();
  }
}
}  // namespace

void PlayMacro(Editor& ed, int scanCode) {
  std::optional<std::string> keyFile = ReadHomeFile(ed, "DARIVIDI.KEY");
  if (!keyFile) return;
  std::string name = MacroName(*keyFile, scanCode);
  std::optional<std::string> macros = name.empty() ? std::nullopt : ReadHomeFile(ed, "MACROS.LCL");
  if (!macros) return;
  std::optional<Macro> m = FindMacro(SplitTextLines(*macros), name);
  if (!m) return;
  switch (m->Kind) {
    case MacroKind::Keystrokes: StuffKeystrokes(ed, m->Lines); break;
    case MacroKind::Text: TypeText(ed, m->Lines); break;
    case MacroKind::Commands: RunBatchFile(ed, m->Lines); break;
  }
}

}  // namespace dv
