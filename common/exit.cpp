/*
 * Keeps a stack of restorers, one flush hook and a flag telling that the message was saved, all in
 * globals that a signal handler can reach. An exit signal unwinds the stack and leaves through
 * _exit, so neither the flush hook nor atexit handlers run on that path. ExitSignalsHeld blocks
 * the same signals for a scope.
 */
#include "common/exit.h"

#include <signal.h>
#include <unistd.h>

#include <utility>

namespace dv {

namespace {
constexpr int kMaxRestorers = 16;
Restorer g_restorers[kMaxRestorers];
volatile sig_atomic_t g_restorerCount = 0;
void (*g_flush)(void*) = nullptr;
void* g_flushCtx = nullptr;
volatile sig_atomic_t g_messageSaved = 0;
constexpr int kExitSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

void OnFatalSignal(int) {
  RunRestorers();
  ::_exit(TruthfulExitCode(1));
}
}  // namespace

void RegisterRestorer(Restorer fn) {
  for (int i = 0; i < g_restorerCount; ++i)
    if (g_restorers[i] == fn) return;
  if (g_restorerCount < kMaxRestorers) {
    g_restorers[g_restorerCount] = fn;
    g_restorerCount = g_restorerCount + 1;
  }
}

void UnregisterRestorer(Restorer fn) {
  int n = g_restorerCount;
  for (int i = 0; i < n; ++i) {
    if (g_restorers[i] != fn) continue;
    // Shifting keeps the newest-first order: A, B, C without B leaves A, C.
    for (int j = i; j + 1 < n; ++j) g_restorers[j] = g_restorers[j + 1];
    g_restorerCount = n - 1;
    return;
  }
}

void RunRestorers() {
  while (g_restorerCount > 0) {
    int i = g_restorerCount - 1;
    // The count drops before the call, so a signal during a restorer goes on with the older ones
    // and does not start this one again.
    g_restorerCount = i;
    g_restorers[i]();
  }
}

void SetExitFlush(void (*flush)(void*), void* ctx) {
  g_flush = flush;
  g_flushCtx = ctx;
}

// Once only: a flush that fails and ends the run comes back here and finds none.
void FlushBeforeExit() {
  if (!g_flush) return;
  auto flush = std::exchange(g_flush, nullptr);
  flush(g_flushCtx);
}

void MarkMessageSaved() { g_messageSaved = 1; }

// After a save even the signal path's 1 becomes 0.
int TruthfulExitCode(int code) { return g_messageSaved ? 0 : code; }

namespace {
sigset_t ExitSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kExitSignals) sigaddset(&set, sig);
  return set;
}
}  // namespace

ExitSignalsHeld::ExitSignalsHeld() {
  sigset_t set = ExitSignals();
  ::sigprocmask(SIG_BLOCK, &set, &previous_);
}

// Puts back the earlier mask instead of unblocking, so an inner hold leaves an outer one in force.
ExitSignalsHeld::~ExitSignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

void InstallExitSignals() {
  struct sigaction sa {};
  sa.sa_handler = OnFatalSignal;
  sigemptyset(&sa.sa_mask);
  for (int sig : kExitSignals) ::sigaction(sig, &sa, nullptr);
  struct sigaction ign {};
  ign.sa_handler = SIG_IGN;
  sigemptyset(&ign.sa_mask);
  ::sigaction(SIGPIPE, &ign, nullptr);
}

}  // namespace dv
