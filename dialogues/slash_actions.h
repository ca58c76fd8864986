#pragma once
// The two line commands that open a small screen of their own: the listing
// of the whole message ("/LI") and the editing of the title ("/TI").
#include "session/editor.h"

namespace dv {

// The title and every message line on a cleared screen, stopped early by a
// space (CheckPauseAbort), then a pause and the editor screen again.
void ListMessage(Editor& ed);
// Edits the title in place on the top row; a confirmed edit becomes the
// title the host gets back and forces the result file.
void EditTitle(Editor& ed);

}  // namespace dv
