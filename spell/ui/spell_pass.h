#pragma once
// The spell-check pass over the whole message, with its dialogue.
#include "screen/editor.h"

namespace dv {

void SpellCheckMessage(Editor& ed);

}  // namespace dv
