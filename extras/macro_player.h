#pragma once
// Playing the operator's keyboard macro for an unbound local extended key
// (or a host event on BBS 0): keystrokes into the input queue, text into the
// message, shell commands through a batch file. Missing files, a key without
// a name and a name without a macro play nothing.
#include "session/editor.h"

namespace dv {

void PlayMacro(Editor& ed, int scanCode);

}  // namespace dv
