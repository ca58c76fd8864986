#pragma once
// The navigation dialogues on the status line: search (command 46), search
// again (41), search and replace (33) and jump to a line (17).
#include "buffer/dispatcher.h"
#include "buffer/find_text.h"
#include "buffer/undo_history.h"
#include "session/screen_parts.h"

namespace dv {

// The search and replacement texts asked for are kept in `searches` for the
// next dialogue; `edit` is the message's editing context the fields type with.
void SearchDialogue(const ScreenParts& parts, EditContext& edit, SearchState& searches);
void SearchAgain(const ScreenParts& parts, const SearchState& searches);
// Asks for the text and its replacement, then offers every match from the
// cursor on (from the top when there is none after the cursor): Y replaces
// it, N leaves it, A replaces it and all the others without asking, going
// round the message once; Q or Escape stops. A match that begins at the
// cursor is offered too. After a replacement the search goes on right after
// the replacement text, so adjacent occurrences are all offered. Each
// answered replacement is a step of `history`, and all those after A
// together are one.
void ReplaceDialogue(const ScreenParts& parts, EditContext& edit, SearchState& searches, UndoHistory& history);
void JumpDialogue(const ScreenParts& parts);

}  // namespace dv
