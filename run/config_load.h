#pragma once
// The configuration start-up: the command line, the settings, the drop file
// and the caller's record, the key bindings, and every value derived from
// them, then the output device and the message buffer. A fatal error throws
// (common/fatal.h).
#include "session/editor.h"

namespace dv {

// Fills `run` (the one place that writes it), then makes the terminal, the
// buffer and the session of `ed`. False for the compile-all run, which ends
// the run with ed.Outcome.ExitCode.
bool ConfigLoad(RunConfig& run, Editor& ed);

// The derived values, apart so they can be checked on their own.
int LineWidthFrom(long parameter);
// The rows parameter 3 asks for (its low 8 bits): 25 and more rounded down
// to 25, 43, 50 or 60, less as it is; 0 asks for the window's height. The
// screen's rows follow from it (or a caller's preference above 0, which
// wins) and the window (ScreenRowsIn).
int RowsAskedFrom(long parameter);
int MaxLinesFrom(long parameter);
// The LINES entry for the caller's security level, applied to maxLines.
int LinesBySecurity(int maxLines, int securityLevel, const std::array<std::int16_t, 11>& lines);

}  // namespace dv
