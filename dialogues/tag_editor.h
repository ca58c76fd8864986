#pragma once
// The tag line editor: the caller's three personal tag lines and the tag mode.
#include "session/editor.h"

namespace dv {

void EditTagLines(Editor& ed);

}  // namespace dv
