#include "extras/macro_player.h"

#include "buffer/editor_command.h"
#include "common/text.h"
#include "extras/macros.h"
#include "extras/shell.h"
#include "platform/files.h"

namespace dv {

namespace {
std::optional<std::string> ReadHomeFile(const std::string& homeDir, const char* name) {
  std::optional<std::string> path = FindExisting(homeDir + name);
  return path ? ReadFileBytes(*path) : std::nullopt;
}

// Keystrokes go behind what is waiting. What does not fit the queue now is
// left out and the operator told (the notice stays while the keystrokes,
// which are keys too, are read); keys typed later wait at their source.
void StuffKeystrokes(const ScreenParts& p, const std::vector<std::string>& lines) {
  std::string keys;
  for (const std::string& l : lines) keys += l;
  std::size_t room = p.T().Input().StuffRoom();
  if (keys.size() > room) {
    p.Status.ShowMessageKeepCursor("Macro too long: " + Decimal(long(room)) + " of " + Decimal(long(keys.size())) +
                                   " keystrokes played");
    keys.resize(room);
  }
  p.T().Input().StuffInput(keys);
}

void TypeText(const ScreenParts& p, EditContext& edit, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    for (char c : line) {
      if (c == '\r')
        DispatchCommand(edit, EditorCommand::Enter, c);
      else
        DispatchCommand(edit, EditorCommand::TypeChar, c);
    }
    if (!p.T().Input().KeyAvailable()) p.Screen.UpdateWindow();
  }
}
}  // namespace

void PlayMacro(const ShellParts& shell, EditContext& edit, const std::string& homeDir, int scanCode) {
  std::optional<std::string> keyFile = ReadHomeFile(homeDir, "DARIVIDI.KEY");
  if (!keyFile) return;
  std::string name = MacroName(*keyFile, scanCode);
  std::optional<std::string> macros = name.empty() ? std::nullopt : ReadHomeFile(homeDir, "MACROS.LCL");
  if (!macros) return;
  std::optional<Macro> m = FindMacro(SplitTextLines(*macros), name);
  if (!m) return;
  switch (m->Kind) {
    case MacroKind::Keystrokes: StuffKeystrokes(shell.Parts, m->Lines); break;
    case MacroKind::Text: TypeText(shell.Parts, edit, m->Lines); break;
    case MacroKind::Commands: RunBatchFile(shell, m->Lines); break;
  }
}

}  // namespace dv
