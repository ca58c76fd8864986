#pragma once
// The single way out of the program. Whatever changes the world outside the
// process (terminal modes, the mouse reporting, the cursor shape, a serial
// device's settings) registers a restorer here when it makes the change; every
// way out (a normal end, a fatal error, the emergency exit, a signal) runs the
// restorers, newest first, exactly once.
//
// Restorers run inside signal handlers too, so they must only make
// async-signal-safe calls (tcsetattr, write). The registry is therefore a fixed
// array of plain function pointers: the one piece of global state besides the
// signal flags, because a signal handler has no other way to reach it.
#include <string_view>

namespace dv {

using Restorer = void (*)();

void RegisterRestorer(Restorer fn);
void UnregisterRestorer(Restorer fn);
// Runs and forgets every registered restorer (safe in a signal handler).
void RunRestorers();

// Hook run before the restorers on an ordinary end: flushes pending output.
// At most one; the output stream sets it.
void SetExitFlush(void (*flush)(void* ctx), void* ctx);

// Ends the process: flush, restorers, exit code.
[[noreturn]] void EndProgram(int code);

// Writes the text and a line end to standard output (used before the output
// stream exists), then ends the process.
[[noreturn]] void FatalExit(std::string_view message, int code);

// Every signal whose default action ends the process runs the restorers and
// removes our temporary files first. SIGTERM and SIGHUP enter the emergency
// exit (exit code 1, nothing written), and SIGINT and SIGQUIT likewise; any
// other then ends the process as it would have without us (killed by that
// signal). SIGPIPE and SIGXFSZ are ignored, so that a write to a dead line or
// beyond the file size limit fails and is reported instead of killing us.
// (A program started from here inherits the two ignored ones: reset them in
// the child before exec.)
void InstallExitSignals();

}  // namespace dv
