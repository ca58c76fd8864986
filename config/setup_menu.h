#pragma once
// The caller's setup menu: layout, rows, typing mode, escape wait, key file, reply requests, tag question.
#include "run/editor.h"

namespace dv {

void SetupMenu(Editor& ed);

}  // namespace dv
