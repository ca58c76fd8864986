#pragma once
// The caller's setup menu: layout, rows, typing mode, escape wait, key file,
// reply requests, tag question. Each choice changes the caller's record (which
// the way out writes back) and, where it can, the running editor at once.
#include "session/editor.h"

namespace dv {

void SetupMenu(Editor& ed);

}  // namespace dv
