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
#include <string>
#include <vector>

#include "session/editor.h"

namespace dv {

// An interactive shell; the operator leaves it with exit.
void DosShell(Editor& ed);

// Writes `lines` to TEMP$$$$.BAT in the current directory (LF line ends, for
// a POSIX shell), runs it as the interpreter's one argument and deletes it.
void RunBatchFile(Editor& ed, const std::vector<std::string>& lines);

inline constexpr const char* kBatchFileName = "TEMP$$$$.BAT";

}  // namespace dv
