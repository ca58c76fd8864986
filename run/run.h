#pragma once
// Run control: the start-up, the edit loop, the exit menu and the shutdown.
#include <string_view>

#include "session/editor.h"

namespace dv {

// ZIRK_FP digits: 0-9, A-F, a-f; anything else ends the run ("Hex Error!",
// exit code 1) before the configuration is read.
int HexToInt(std::string_view text);

// Fills `run` and makes the running editor `ed`. False when the run ends at
// start-up (the compile-all run), with ed.Outcome.ExitCode; a failure throws.
bool StartUp(RunConfig& run, Editor& ed);
// Edits until a command 49..52; returns its exit choice.
ExitChoice EditLoop(Editor& ed);
// True ends the run; may turn Menu into Save.
bool ExitMenu(Editor& ed, ExitChoice& choice);
// False cancels the save.
bool ReplyNotice(Editor& ed);
// True when the run may end: the choice does not save, or the save went
// through (ed.Outcome.ExitCode then tells the host which). A failed save never ends
// the run: the caller is back in the editor with the text intact, told why,
// and may try again, save under another name or leave without saving.
bool SaveOnTheWayOut(Editor& ed, ExitChoice choice);
// The end once the exit menu and any save are done: the caller's record, the
// files that go; ed.Outcome.ExitCode, which the save on the way out has set (0 only
// when the message was saved), is what the run ends with.
void Shutdown(Editor& ed, ExitChoice choice);

// The whole run: start-up (which fills `run`, the facts `ed` reads),
// editing, exit menu and shutdown. Returns the outcome; the way out
// (run/way_out.h) ends the process with its exit code.
RunOutcome RunEditor(RunConfig& run, Editor& ed);

}  // namespace dv
