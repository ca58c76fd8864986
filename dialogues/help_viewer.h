#pragma once
// The help viewer: the topic menu of the help file and its topics.
#include "session/editor.h"

namespace dv {

// The whole viewer, from the menu until the caller leaves it; the editor
// screen is then redrawn in full.
void ShowHelp(Editor& ed);

}  // namespace dv
