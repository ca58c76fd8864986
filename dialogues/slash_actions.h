#pragma once
// The two line commands that open a small screen of their own: the listing
// of the whole message ("/LI") and the editing of the title ("/TI").
#include <string>
#include <string_view>

#include "buffer/dispatcher.h"
#include "save/host_form.h"
#include "session/screen_parts.h"

namespace dv {

// The title and every message line on a cleared screen, stopped early by a
// space (CheckPauseAbort), then a pause and the editor screen again.
void ListMessage(const ScreenParts& parts, std::string_view title);
// Edits the title in place on the top row, the host's colour codes in `form`
// and colour changes only when `colourAllowed` (COLORTITLE). True when the
// edit was confirmed: `title` is then the title the host gets back, which
// forces the result file.
bool EditTitle(const ScreenParts& parts, EditContext& edit, std::string& title, const HostForm& form,
               bool colourAllowed);

}  // namespace dv
