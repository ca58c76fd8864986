#include "platform/child_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/exit.h"

namespace dv {

namespace {
volatile sig_atomic_t g_child = 0;       // pid of the running child, 0 when none
volatile sig_atomic_t g_foreground = 0;  // our process group when it held the terminal

// The terminal's foreground to process group `group`, as a job-control shell
// does it: asking from the background would stop us without SIGTTOU ignored.
void GiveTerminalTo(pid_t group) {
  struct sigaction ign {}, old {};
  ign.sa_handler = SIG_IGN;
  sigemptyset(&ign.sa_mask);
  ::sigaction(SIGTTOU, &ign, &old);
  ::tcsetpgrp(0, group);
  ::sigaction(SIGTTOU, &old, nullptr);
}

// A way out while the child runs takes the child with it, and whatever it
// started in the foreground (its process group). SIGHUP ends an interactive
// shell, which ignores SIGTERM.
void EndChild() {
  pid_t pid = g_child;
  if (pid <= 0) return;
  g_child = 0;
  ::kill(-pid, SIGHUP);
  ::kill(-pid, SIGTERM);
  ::kill(-pid, SIGCONT);
  // The restorers after us set the terminal's modes, which a background
  // process may not do.
  if (g_foreground > 0) GiveTerminalTo(g_foreground);
}

// The terminal keys' signals are ignored by us while the child runs, as
// system(3) does, so that Ctrl-C in the shell does not end the editor.
class KeySignalsIgnored {
 public:
  KeySignalsIgnored() {
    struct sigaction ign {};
    ign.sa_handler = SIG_IGN;
    sigemptyset(&ign.sa_mask);
    ::sigaction(SIGINT, &ign, &oldInt_);
    ::sigaction(SIGQUIT, &ign, &oldQuit_);
  }
  ~KeySignalsIgnored() {
    ::sigaction(SIGINT, &oldInt_, nullptr);
    ::sigaction(SIGQUIT, &oldQuit_, nullptr);
  }
  KeySignalsIgnored(const KeySignalsIgnored&) = delete;
  KeySignalsIgnored& operator=(const KeySignalsIgnored&) = delete;

 private:
  struct sigaction oldInt_ {}, oldQuit_ {};
};

// The child gets the standard streams and nothing else: never the caller's
// line, which the host may have left open for us without close-on-exec. It
// leads a process group of its own, in the terminal's foreground when we
// held it (both sides set this up, whichever runs first).
[[noreturn]] void ExecChild(const std::vector<std::string>& args, bool foreground) {
  ::setpgid(0, 0);
  if (foreground) GiveTerminalTo(::getpid());
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) ::signal(sig, SIG_DFL);
  ::close_range(3, ~0U, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

// The terminal back in the editor's foreground before it reads again.
void TakeBackTerminal(pid_t foreground) {
  if (foreground > 0 && ::tcgetpgrp(0) != foreground) GiveTerminalTo(foreground);
}
}  // namespace

std::string CommandInterpreter() {
  for (const char* name : {"COMSPEC", "SHELL"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "/bin/sh";
}

int RunChild(const std::vector<std::string>& args) {
  if (args.empty()) return -1;
  pid_t foreground = ::tcgetpgrp(0) == ::getpgrp() ? ::getpgrp() : 0;
  KeySignalsIgnored keys;
  pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) ExecChild(args, foreground > 0);
  ::setpgid(pid, pid);
  if (foreground > 0) GiveTerminalTo(pid);
  g_child = pid;
  g_foreground = foreground;
  RegisterRestorer(EndChild);
  int status = 0;
  pid_t got;
  do got = ::waitpid(pid, &status, 0);
  while (got < 0 && errno == EINTR);
  g_child = 0;
  UnregisterRestorer(EndChild);
  TakeBackTerminal(foreground);
  return got == pid ? status : -1;
}

}  // namespace dv
