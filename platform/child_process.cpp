#include "platform/child_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/exit.h"

namespace dv {

namespace {
// The session that lives now, for the restorer: its leader's pid (the
// session's id) and our side of its terminal.
volatile sig_atomic_t g_session = 0;
volatile sig_atomic_t g_master = -1;

// How long the session's processes get to end on the hang-up before they are
// killed outright: about 200 ms, in steps of 10 ms.
constexpr int kHangUpSteps = 20;
constexpr long kStepNs = 10'000'000;

// Reads the session id out of /proc/<pid>/stat ("pid (name) S ppid pgrp sid
// ..."; the name may hold blanks and parentheses, so fields count from the
// last ')'). 0 when it cannot be read or the process is a zombie.
pid_t SessionOf(const char* pid) {
  char path[64] = "/proc/";
  int n = 6;
  for (const char* p = pid; *p && n < 50; ++p) path[n++] = *p;
  for (const char* p = "/stat"; *p; ++p) path[n++] = *p;
  path[n] = 0;
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char buf[512];
  ssize_t len = ::read(fd, buf, sizeof buf - 1);
  ::close(fd);
  if (len <= 0) return 0;
  buf[len] = 0;
  char* close = nullptr;
  for (char* p = buf; *p; ++p)
    if (*p == ')') close = p;
  if (!close || close[1] != ' ' || close[2] == 'Z' || close[2] == 'X') return 0;
  // After ") S ": ppid, pgrp, then the session.
  char* p = close + 3;
  for (int field = 0; field < 3; ++field) {
    while (*p == ' ') ++p;
    if (field == 2) break;
    while (*p && *p != ' ') ++p;
  }
  long sid = 0;
  while (*p >= '0' && *p <= '9') sid = sid * 10 + (*p++ - '0');
  return pid_t(sid);
}

bool IsNumber(const char* s) {
  if (!*s) return false;
  for (; *s; ++s)
    if (*s < '0' || *s > '9') return false;
  return true;
}

long ToNumber(const char* s) {
  long v = 0;
  for (; *s; ++s) v = v * 10 + (*s - '0');
  return v;
}

void Pause(long ns) {
  timespec ts{0, ns};
  ::nanosleep(&ts, nullptr);
}

// Hangs up the terminal (its session's leader gets SIGHUP from the system),
// tells every process of the session, and kills what is still there after
// the hang-up's grace. Async-signal-safe.
void EndSessionNow(pid_t sid, int master) {
  if (master >= 0) ::close(master);
  if (sid <= 0) return;
  SignalSession(sid, SIGHUP);
  SignalSession(sid, SIGCONT);  // a stopped job acts on its hang-up
  for (int step = 0; step < kHangUpSteps && SignalSession(sid, 0) > 0; ++step) Pause(kStepNs);
  SignalSession(sid, SIGKILL);
}

void EndLiveSession() {
  pid_t sid = g_session;
  int master = g_master;
  g_session = 0;
  g_master = -1;
  EndSessionNow(sid, master);
}

// In the child, before exec: only async-signal-safe calls. It leads a new
// session and takes the terminal `slave` as its controlling terminal and
// standard streams; signals are as a new program expects them (we ignore
// SIGPIPE and SIGXFSZ, and may hold the exit signals).
[[noreturn]] void ExecChild(char* const* argv, int slave) {
  ::setsid();
  ::ioctl(slave, TIOCSCTTY, 0);
  for (int fd = 0; fd < 3; ++fd) ::dup2(slave, fd);
  ::close_range(3, ~0U, 0);
  for (int sig = 1; sig < NSIG; ++sig) ::signal(sig, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::execvp(argv[0], argv);
  ::_exit(127);
}

int OpenPidFd(pid_t pid) {
#if defined(SYS_pidfd_open)
  return int(::syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}
}  // namespace

int SignalSession(pid_t sid, int sig) {
  int dir = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    // No process table to look in: the leader's own process group at least.
    return ::kill(-sid, sig) == 0 ? 1 : 0;
  }
  pid_t self = ::getpid();
  int alive = 0;
  alignas(8) char buf[4096];
  for (;;) {
    long n = ::syscall(SYS_getdents64, dir, buf, sizeof buf);
    if (n <= 0) break;
    for (long off = 0; off < n;) {
      auto* d = reinterpret_cast<dirent64*>(buf + off);
      off += d->d_reclen;
      if (!IsNumber(d->d_name)) continue;
      pid_t pid = pid_t(ToNumber(d->d_name));
      if (pid == self || SessionOf(d->d_name) != sid) continue;
      if (::kill(pid, sig) == 0) ++alive;
    }
  }
  ::close(dir);
  return alive;
}

std::string ChildSession::Interpreter() {
  for (const char* name : {"COMSPEC", "SHELL"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "/bin/sh";
}

ChildSession::ChildSession(const std::vector<std::string>& args, const termios* modes, winsize size) {
  if (args.empty()) return;
  UniqueFd master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
  char name[128];
  if (!master.Valid() || ::grantpt(master.Get()) != 0 || ::unlockpt(master.Get()) != 0 ||
      ::ptsname_r(master.Get(), name, sizeof name) != 0)
    return;
  UniqueFd slave(::open(name, O_RDWR | O_NOCTTY));
  if (!slave.Valid()) return;
  if (modes) ::tcsetattr(slave.Get(), TCSANOW, modes);
  ::ioctl(slave.Get(), TIOCSWINSZ, &size);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = ::fork();
  if (pid < 0) return;
  if (pid == 0) ExecChild(argv.data(), slave.Get());
  pid_ = pid;
  master_ = std::move(master);
  ::fcntl(master_.Get(), F_SETFL, ::fcntl(master_.Get(), F_GETFL) | O_NONBLOCK);
  ended_.Reset(OpenPidFd(pid));
  g_session = pid;
  g_master = master_.Get();
  RegisterRestorer(EndLiveSession);
}

bool ChildSession::Ended() {
  if (reaped_ || pid_ <= 0) return true;
  int status = 0;
  pid_t got;
  do got = ::waitpid(pid_, &status, WNOHANG);
  while (got < 0 && errno == EINTR);
  reaped_ = got == pid_ || (got < 0 && errno == ECHILD);
  return reaped_;
}

void ChildSession::Resize(winsize size) {
  if (master_.Valid()) ::ioctl(master_.Get(), TIOCSWINSZ, &size);
}

void ChildSession::End() {
  if (pid_ <= 0) return;
  UnregisterRestorer(EndLiveSession);
  g_session = 0;
  g_master = -1;
  EndSessionNow(pid_, master_.Release());
  ended_.Reset();
  if (!reaped_) {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  pid_ = 0;
}

}  // namespace dv
