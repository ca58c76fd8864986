#pragma once
// Another program run on a pseudo-terminal of its own. The program leads a
// new session whose controlling terminal is that pseudo-terminal, so every
// job it starts, in the foreground or the background, is in the session.
// Ending the session hangs the terminal up and ends every process still in
// it. While a session lives, every way out of the editor ends it too (it is
// a restorer of platform/exit.h, so a signal handler reaches it): only one
// session exists at a time.
#include <sys/ioctl.h>
#include <sys/types.h>
#include <termios.h>

#include <string>
#include <vector>

#include "platform/unique_fd.h"

namespace dv {

class ChildSession {
 public:
  // `args[0]` is the program (searched in PATH when it has no slash); the
  // rest are its arguments, passed as they are, never through a shell. The
  // terminal gets `modes` (null: the system's defaults) and the window
  // `size`. The child gets that terminal as its standard streams and no
  // other descriptor of ours. A program that cannot be run ends its child
  // with exit code 127; Started() is false when no child could be made.
  ChildSession(const std::vector<std::string>& args, const termios* modes, winsize size);
  ~ChildSession() { End(); }
  ChildSession(const ChildSession&) = delete;
  ChildSession& operator=(const ChildSession&) = delete;

  bool Started() const { return pid_ > 0; }
  // Our side of the terminal (non-blocking): what the child writes is read
  // here, and what is written here is the child's keyboard.
  int Terminal() const { return master_.Get(); }
  // Readable once the child has ended; -1 when the system cannot say so,
  // and then Ended() must be asked now and then.
  int EndDescriptor() const { return ended_.Get(); }
  // True once the child (the session's leader) has ended.
  bool Ended();
  // The terminal's window size (the child is told with SIGWINCH).
  void Resize(winsize size);
  // Hangs the terminal up and ends every process left in the session.
  void End();

  // The interpreter for shells and batch files: COMSPEC, else SHELL, else
  // /bin/sh (an empty variable counts as unset).
  static std::string Interpreter();

 private:
  UniqueFd master_, ended_;
  pid_t pid_ = 0;
  bool reaped_ = false;
};

// Sends `sig` to every process of session `sid` but us, and returns how many
// of them are still alive (zombies do not count). Async-signal-safe.
int SignalSession(pid_t sid, int sig);

}  // namespace dv
