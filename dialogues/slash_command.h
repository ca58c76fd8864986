#pragma once
// Commands typed on a line of their own, starting with "/", ended by Enter.
#include "buffer/editor_command.h"
#include "session/editor.h"

namespace dv {

// Looks at the line just ended (the one above the cursor); may turn the
// command into ExitAbort or ExitSaveNow. It takes the whole running editor
// because it only routes: each command hands its own parts to the dialogue
// it opens, and together those reach most of the editor (the setup menu,
// help, the spell pass, quoting, the title and the run's outcome).
void SlashCommand(Editor& ed, EditorCommand& command);
// The slash line goes; the line the cursor was on moves up into its place.
void RemoveSlashLine(MessageBuffer& b);

}  // namespace dv
