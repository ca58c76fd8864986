#pragma once
// Run control: the start-up, the edit loop, the exit menu and the way out.
#include <string_view>

#include "run/editor.h"

namespace dv {

// ZIRK_FP digits: 0-9, A-F, a-f; anything else ends the run ("Hex Error!",
// exit code 0) before the configuration is read.
int HexToInt(std::string_view text);

void StartUp(Editor& ed);
// Edits until a command 49..52; returns its exit choice '1'..'4'.
char EditLoop(Editor& ed);
// True ends the run; may turn '3' into '2'.
bool ExitMenu(Editor& ed, char& choice);
// False cancels the save.
bool ReplyNotice(Editor& ed);
// The way out once the exit menu and any save are done; ends with ExitCode,
// which the save on the way out has set (0 only when the message was saved).
[[noreturn]] void Shutdown(Editor& ed, char choice);

// The whole run: start-up, editing, exit menu and shutdown.
[[noreturn]] void RunEditor(Editor& ed);

}  // namespace dv
