#pragma once
// The navigation dialogues on the status line: search (command 46), search
// again (41), search and replace (33) and jump to a line (17).
#include "session/editor.h"

namespace dv {

void SearchDialogue(Editor& ed);
void SearchAgain(Editor& ed);
// Asks for the text and its replacement, then offers every match from the
// cursor on: Y replaces it, N leaves it, A replaces it and all after it
// without asking, Q or Escape stops. A match that begins at the cursor is
// offered too. After a replacement the search goes on right after the
// replacement text, so adjacent occurrences are all offered.
void ReplaceDialogue(Editor& ed);
void JumpDialogue(Editor& ed);

}  // namespace dv
