#pragma once
// The one way a failure ends the run. Whatever finds a failure the run cannot
// go on from (a reader or compiler, the drop file, a caller who hung up, the
// idle limit) throws a Fatal; the boundary in run/ (run/way_out.h) catches it,
// shows the message, restores the terminal and ends the process with Code.
// Nothing below run/ ends the process itself.
#include <string>

namespace dv {

struct Fatal {
  // Where the boundary shows Message.
  enum class Show {
    // On standard output, once the terminal modes are restored.
    AfterRestoring,
    // On the configuration console of the moment (standard output before the
    // output stream exists, the output stream after), then the restoring.
    OnConsole,
  };

  std::string Message;  // CR LF between lines, none at the end; empty: nothing to add
  int Code = 1;
  Show Where = Show::AfterRestoring;
};

}  // namespace dv
