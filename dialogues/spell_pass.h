#pragma once
// The spell-check pass over the whole message, with its dialogue.
#include <string>

#include "buffer/dispatcher.h"
#include "session/run_config.h"
#include "session/screen_parts.h"

namespace dv {

// The pass on the editor screen's pieces, with the run's facts of where the
// dictionary and the word lists lie and whose personal list is used.
// `unavailable` is the reason the spell checker cannot run ("" when it can),
// shown on the status line instead of a pass.
void SpellCheckMessage(const ScreenParts& parts, EditContext& edit, const RunConfig& run,
                       const std::string& unavailable);

}  // namespace dv
