#pragma once
// The dialogues that more than one command opens on the running editor
// (the exit menu, the line commands, the editing commands): each takes from
// the editor the parts the dialogue works with, in this one place.
#include "session/editor.h"

namespace dv {

void OpenSetupMenu(Editor& ed);
void OpenHelp(Editor& ed);
void OpenSpellCheck(Editor& ed);
// `fromSlashLine`: asked for by "/Q" rather than the Quote command.
void OpenQuote(Editor& ed, bool fromSlashLine);

}  // namespace dv
