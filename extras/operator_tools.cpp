#include "extras/operator_tools.h"

#include "extras/chat.h"
#include "extras/macro_player.h"
#include "extras/shell.h"
#include "platform/console.h"

namespace dv {

void BindOperatorTools(const ScreenParts& p, EditContext& edit, ScreenFiles& files, const std::string& homeDir,
                       int chatMode) {
  Terminal& t = p.T();
  ShellParts shell{p, files, [&term = t](const std::vector<std::string>& args) { RunOnConsole(term, args); }};
  TerminalHooks& hooks = t.Hooks();
  hooks.RunShell = [shell] { DosShell(shell); };
  hooks.RunChat = [p, chatMode] { EnterChat(p, chatMode); };
  hooks.PlayMacro = [shell, &edit, homeDir](int scanCode) { PlayMacro(shell, edit, homeDir, scanCode); };
  // Only a virtual console reports held keys; elsewhere the hot keys come
  // from the modified keys the terminal sends, and nothing is polled.
  if (ConsoleShiftState(0)) hooks.ShiftState = [] { return ConsoleShiftState(0); };
}

}  // namespace dv
