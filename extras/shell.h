#pragma once
// The operator's shell (the DOSKEY hot key) and the command runner of the
// command-kind keyboard macro. The interpreter runs on a terminal of its own
// in the modes the console had at start-up, in a session of its own that
// ends with it (or with the editor); the console is relayed to it. The
// editor's local screen waits in a screen file, and afterwards the cursor,
// the current directory and both screens are as before, and the start
// screen is what the interpreter left. A caller on a line of their own sees
// only the editor's one line about the shell; what they type meanwhile waits
// for the editor.
#include <functional>
#include <string>
#include <vector>

#include "screen/screen_files.h"
#include "session/screen_parts.h"

namespace dv {

// Runs a program (`args[0]`, then its arguments) until it ends.
using ChildRunner = std::function<void(const std::vector<std::string>& args)>;

// The running editor's way: the program on a terminal of its own in the
// modes the console had at start-up, the size of the console's window, with
// the console of `t` lent to it.
void RunOnConsole(Terminal& t, const std::vector<std::string>& args);

// What the shell works with: the editor screen it clears and gives back,
// the screen files (the local screen waits in one, and the start screen
// becomes what the child left), and the way the child is run.
struct ShellParts {
  ScreenParts Parts;
  ScreenFiles& Files;
  ChildRunner RunChild;
};

// An interactive shell; the operator leaves it with exit.
void DosShell(const ShellParts& shell);

// Writes `lines` to TEMP$$$$.BAT in the current directory (LF line ends, for
// a POSIX shell), runs it as the interpreter's one argument and deletes it.
void RunBatchFile(const ShellParts& shell, const std::vector<std::string>& lines);

inline constexpr const char* kBatchFileName = "TEMP$$$$.BAT";

}  // namespace dv
