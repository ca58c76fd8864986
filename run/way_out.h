#pragma once
// The one way out of the program. A run ends here, and only here: with its
// exit code, or with the Fatal that some layer below threw, whose message is
// shown where it belongs. Then the pending output goes out, the restorers put
// the terminal back (platform/exit.h) and the process ends.
#include "common/fatal.h"
#include "common/switches.h"
#include "config/config_console.h"

namespace dv {

// The whole program inside the boundary: the editor run, or the console
// self-test when DARIVIDI_TTY_SELFTEST is set.
[[noreturn]] void RunProgram(Arguments args);

[[noreturn]] void EndRun(int code);
// `console` is the configuration console of the moment (Fatal::Show::OnConsole).
[[noreturn]] void EndRun(const Fatal& fatal, ConfigConsole& console);

}  // namespace dv
