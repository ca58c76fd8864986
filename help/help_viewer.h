#pragma once
// The help viewer: the topic menu of the help file and its topics.
#include "run/editor.h"

namespace dv {

void ShowHelp(Editor& ed);

}  // namespace dv
