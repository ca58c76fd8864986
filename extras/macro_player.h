#pragma once
// Playing the operator's keyboard macro for an unbound local extended key
// (or a host event on BBS 0): keystrokes into the input queue, text into the
// message, shell commands through a batch file. Missing files, a key without
// a name and a name without a macro play nothing.
#include <string>

#include "buffer/dispatcher.h"
#include "extras/shell.h"

namespace dv {

// The key names and macros are DARIVIDI.KEY and MACROS.LCL in `homeDir`;
// text is typed through `edit`, and commands run in `shell`.
void PlayMacro(const ShellParts& shell, EditContext& edit, const std::string& homeDir, int scanCode);

}  // namespace dv
