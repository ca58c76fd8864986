#pragma once
// The tag line editor: the caller's three personal tag lines and the tag mode,
// on a page of its own. Changes are kept in `caller` when the caller says so
// on leaving, and written to the record files in stateDir then; a write that
// fails is told on the status line and left to the way out.
#include <string>

#include "records/user_files.h"
#include "session/screen_parts.h"

namespace dv {

void EditTagLines(const ScreenParts& screen, CallerRecord& caller, const std::string& stateDir);

}  // namespace dv
