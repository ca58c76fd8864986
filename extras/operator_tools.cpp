#include "extras/operator_tools.h"

#include "extras/chat.h"
#include "extras/macro_player.h"
#include "extras/shell.h"
#include "platform/console.h"

namespace dv {

void BindOperatorTools(Editor& ed) {
  TerminalHooks& hooks = ed.T().Hooks();
  hooks.RunShell = [&ed] { DosShell(ed); };
  hooks.RunChat = [&ed] { EnterChat(ed); };
  hooks.PlayMacro = [&ed](int scanCode) { PlayMacro(ed, scanCode); };
  // Only a virtual console reports held keys; elsewhere the hot keys come
  // from the modified keys the terminal sends, and nothing is polled.
  if (ConsoleShiftState(0)) hooks.ShiftState = [] { return ConsoleShiftState(0); };
}

}  // namespace dv
