#pragma once
// The operator's own tools bound into the terminal's hooks: the chat and
// shell hot keys, keyboard macros and, on a Linux virtual console, the held
// shift keys. The hooks keep the pieces they are given for the rest of the
// run.
#include <string>

#include "buffer/dispatcher.h"
#include "screen/screen_files.h"
#include "session/screen_parts.h"

namespace dv {

// `homeDir` holds the macro files; `chatMode` is the CHATMODE setting.
void BindOperatorTools(const ScreenParts& p, EditContext& edit, ScreenFiles& files, const std::string& homeDir,
                       int chatMode);

}  // namespace dv
