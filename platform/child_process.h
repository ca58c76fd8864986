#pragma once
// Running another program in the foreground: it gets our standard streams
// (and no other descriptor) and our environment, we wait for it. It leads a
// process group of its own, which holds the terminal's foreground while it
// runs, so the keys that make signals at the terminal (Ctrl-C, Ctrl-\) are
// for it alone; SIGTERM and SIGHUP from the host still end the editor, and
// every way out ends that process group too: the child and what it started.
#include <string>
#include <vector>

namespace dv {

// `args[0]` is the program (searched in PATH when it has no slash); the
// rest are its arguments, passed as they are, never through a shell.
// Returns the wait status, or -1 when no child could be made. A program
// that cannot be run ends its child with exit code 127.
int RunChild(const std::vector<std::string>& args);

// The interpreter for shells and batch files: COMSPEC, else SHELL, else
// /bin/sh (an empty variable counts as unset).
std::string CommandInterpreter();

}  // namespace dv
