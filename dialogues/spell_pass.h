#pragma once
// The spell-check pass over the whole message, with its dialogue.
#include "session/editor.h"

namespace dv {

void SpellCheckMessage(Editor& ed);

}  // namespace dv
