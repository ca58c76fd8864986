#pragma once
// The operator's own tools bound into the terminal's hooks: the chat and
// shell hot keys, keyboard macros and, on a Linux virtual console, the held
// shift keys.
#include "session/editor.h"

namespace dv {

void BindOperatorTools(Editor& ed);

}  // namespace dv
