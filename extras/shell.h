#pragma once
// The operator's shell (the DOSKEY hot key) and the command runner of the
// command-kind keyboard macro. The interpreter gets the local console in the
// modes found at start-up; the editor's local screen waits in a screen file,
// and afterwards the cursor, the current directory and both screens are as
// before. A caller on a line of their own sees only the editor's one line
// about the shell; what they type meanwhile waits for the editor.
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
