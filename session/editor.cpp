/*
 * Configuration messages start on BootConsole, which must be declared before Strings, its other
 * user.
 */
#include "session/editor.h"

#include "terminal/local_keyboard.h"

namespace dv {

Editor::Editor(const RunConfig& run)
    : Run(run),
      BootConsole(WaitForLocalKeyPress),
      ConfigOut(&BootConsole),
      Strings(run.HomeDir, run.StateDir, BootConsole) {}

}  // namespace dv
