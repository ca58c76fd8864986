#pragma once
// What a run ends with: the value run control returns to the way out.
#include "buffer/editor_command.h"

namespace dv {

struct RunOutcome {
  // The process's exit code: 0 only when the message was saved for the host
  // (see run/run.h, Shutdown), also the compile-all run's result.
  int ExitCode = 0;
  ExitChoice Choice = ExitChoice::Menu;  // how the caller left the last edit loop
  bool TitleChanged = false;             // the caller edited the title (the result files say so)
};

}  // namespace dv
