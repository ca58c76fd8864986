#pragma once
// What every way out of the program undoes. Whatever changes the world outside the
// process (terminal modes, the mouse reporting, the cursor shape, a serial
// device's settings) registers a restorer here when it makes the change; every
// way out (a normal end, a fatal error, the emergency exit, a signal) runs the
// restorers, newest first, exactly once. The way out itself is run/way_out.h;
// failures reach it as a Fatal (common/fatal.h).
//
// Restorers run inside signal handlers too, so they must only make
// async-signal-safe calls (tcsetattr, write). The registry is therefore a fixed
// array of plain function pointers: the one piece of global state besides the
// signal flags, because a signal handler has no other way to reach it.
#include <signal.h>

namespace dv {

using Restorer = void (*)();

void RegisterRestorer(Restorer fn);
void UnregisterRestorer(Restorer fn);
// Runs and forgets every registered restorer (safe in a signal handler).
void RunRestorers();

// Hook run before the restorers on an ordinary end: flushes pending output.
// At most one; the output stream sets it.
void SetExitFlush(void (*flush)(void* ctx), void* ctx);
// Runs that hook once and forgets it (the way out in run/ calls it).
void FlushBeforeExit();

// Once the message file and its result files are in place (the final save, or
// a save while editing goes on) the host must be told so: from then on every
// way out that the caller did not choose (a signal, a hang-up, the idle limit,
// a fatal error) ends with exit code 0.
void MarkMessageSaved();
// The caller chose to leave without saving after a save made while editing:
// the way out ends with the code it is given again.
void WithdrawMessageSaved();
// The exit code a way out ends with: 0 once the message is saved.
int TruthfulExitCode(int code);

// While one lives, the signals that end the run wait: the final save and its
// result files are finished, or not begun, before a SIGTERM or SIGHUP is acted
// on, so the exit code always matches the files on disk.
class ExitSignalsHeld {
 public:
  ExitSignalsHeld();
  ~ExitSignalsHeld();
  ExitSignalsHeld(const ExitSignalsHeld&) = delete;
  ExitSignalsHeld& operator=(const ExitSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// Every signal whose default action ends the process runs the restorers and
// removes our temporary files first. SIGTERM and SIGHUP enter the emergency
// exit (exit code 1 unless the message was saved, nothing written), and SIGINT
// and SIGQUIT likewise; any other then ends the process as it would have
// without us (killed by that signal). SIGPIPE and SIGXFSZ are ignored, so that
// a write to a dead line or beyond the file size limit fails and is reported
// instead of killing us. (A program started from here would inherit the two
// ignored ones: platform/child_process.cpp resets them before exec.)
void InstallExitSignals();

}  // namespace dv
