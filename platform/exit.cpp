#include "platform/exit.h"

#include <signal.h>
#include <unistd.h>

#include <utility>

#include "platform/temp_files.h"

namespace dv {

namespace {
constexpr int kMaxRestorers = 16;
Restorer g_restorers[kMaxRestorers];
volatile sig_atomic_t g_restorerCount = 0;
void (*g_flush)(void*) = nullptr;
void* g_flushCtx = nullptr;
volatile sig_atomic_t g_messageSaved = 0;
// The signals a host or an operator sends to end the run: the emergency exit.
constexpr int kExitSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
// Every other signal whose default action ends the process. SIGPIPE and
// SIGXFSZ are not among them: they are ignored, so that the write fails and
// is reported.
constexpr int kOtherEndingSignals[] = {
    SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,  SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2, SIGALRM,
    SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR, SIGSYS};

// What each signal did before we took it (a sanitizer's report on SIGSEGV,
// or the default action), so that it still ends the process as it would have.
struct sigaction g_previous[_NSIG];

// Room to run the handler when the fault was running out of stack.
alignas(16) char g_signalStack[64 * 1024];

bool IsExitSignal(int sig) {
  for (int s : kExitSignals)
    if (s == sig) return true;
  return false;
}

void OnFatalSignal(int sig) {
  RunRestorers();
  RemoveTempFiles();
  if (IsExitSignal(sig)) ::_exit(TruthfulExitCode(1));
  // Raised again under its earlier action once this handler returns (the
  // signal is blocked until then); a fault simply happens again.
  ::sigaction(sig, &g_previous[sig], nullptr);
  ::raise(sig);
}

void Take(int sig, const struct sigaction& sa) { ::sigaction(sig, &sa, &g_previous[sig]); }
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
    for (int j = i; j + 1 < n; ++j) g_restorers[j] = g_restorers[j + 1];
    g_restorerCount = n - 1;
    return;
  }
}

void RunRestorers() {
  while (g_restorerCount > 0) {
    int i = g_restorerCount - 1;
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
void WithdrawMessageSaved() { g_messageSaved = 0; }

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

ExitSignalsHeld::~ExitSignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

void InstallExitSignals() {
  stack_t ss {};
  ss.ss_sp = g_signalStack;
  ss.ss_size = sizeof g_signalStack;
  ::sigaltstack(&ss, nullptr);
  struct sigaction sa {};
  sa.sa_handler = OnFatalSignal;
  sigfillset(&sa.sa_mask);  // one handler at a time: the restorers run once
  for (int sig : kExitSignals) Take(sig, sa);
  for (int sig : kOtherEndingSignals) Take(sig, sa);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Take(sig, sa);
  // Only the faults run on the spare stack (a stack overflow is a SIGSEGV):
  // on it, AddressSanitizer's bookkeeping before _exit allocates, which can
  // deadlock when the signal came in the middle of an allocation.
  sa.sa_flags = SA_ONSTACK;
  for (int sig : {SIGSEGV, SIGBUS}) ::sigaction(sig, &sa, nullptr);
  struct sigaction ign {};
  ign.sa_handler = SIG_IGN;
  sigemptyset(&ign.sa_mask);
  for (int sig : {SIGPIPE, SIGXFSZ}) ::sigaction(sig, &ign, nullptr);
}

}  // namespace dv
