#include "platform/console.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/exit.h"

#if defined(__linux__)
#include <linux/tiocl.h>
#endif

namespace dv {

namespace {
termios g_foundModes{};
bool g_modesFound = false;  // the modes of the first entry are the ones to give back
volatile sig_atomic_t g_rawFd = -1;  // >= 0 while raw mode is in force
volatile sig_atomic_t g_windowChanged = 0;  // set by SIGWINCH, taken by TakeWindowChange

void NoteWindowChange(int) { g_windowChanged = 1; }

void RestoreFoundModes() {
  int fd = g_rawFd;
  if (fd < 0) return;
  g_rawFd = -1;
  ::tcsetattr(fd, TCSANOW, &g_foundModes);
}
}  // namespace

bool IsTerminal(int fd) { return ::isatty(fd) == 1; }

bool HungUp(int fd) {
  pollfd p{fd, POLLIN | POLLRDHUP, 0};
  return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL));
}

void SetRawModes(termios& t) {
  t.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  t.c_oflag &= ~tcflag_t(OPOST);
  t.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
}

bool EnterRawMode(int fd) {
  if (g_rawFd >= 0) return true;
  termios found{};
  if (::tcgetattr(fd, &found) != 0) return false;
  if (g_modesFound) found = g_foundModes;
  termios raw = found;
  SetRawModes(raw);
  raw.c_cflag &= ~tcflag_t(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  g_foundModes = found;
  g_modesFound = true;
  if (::tcsetattr(fd, TCSANOW, &raw) != 0) return false;
  g_rawFd = fd;
  RegisterRestorer(RestoreFoundModes);
  return true;
}

void LeaveRawMode() {
  UnregisterRestorer(RestoreFoundModes);
  RestoreFoundModes();
}

bool RawModeActive() { return g_rawFd >= 0; }

bool FoundModes(termios& modes) {
  if (g_modesFound) modes = g_foundModes;
  return g_modesFound;
}

void WatchWindowSize() {
  struct sigaction action {};
  action.sa_handler = NoteWindowChange;
  sigemptyset(&action.sa_mask);
  // Reads and writes go on as if nothing happened; a wait in poll ends all the
  // same (poll is never restarted), so the key wait sees the change at once.
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGWINCH, &action, nullptr);
}

bool TakeWindowChange() {
  if (!g_windowChanged) return false;
  g_windowChanged = 0;
  return true;
}

std::optional<int> WindowRows(int fd) {
  winsize ws{};
  if (::ioctl(fd, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0) return std::nullopt;
  return int(ws.ws_row);
}

std::optional<int> WindowColumns(int fd) {
  winsize ws{};
  if (::ioctl(fd, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0) return std::nullopt;
  return int(ws.ws_col);
}

winsize WindowSize(int fd) {
  winsize ws{};
  if (::ioctl(fd, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) {
    ws.ws_row = 25;
    ws.ws_col = 80;
  }
  return ws;
}

std::optional<int> ConsoleShiftState(int fd) {
#if defined(__linux__)
  char arg = TIOCL_GETSHIFTSTATE;
  if (::ioctl(fd, TIOCLINUX, &arg) != 0) return std::nullopt;
  // Kernel bits: 1 Shift, 2 AltGr, 4 Ctrl, 8 Alt, 16 ShiftL, 32 ShiftR.
  int k = static_cast<unsigned char>(arg);
  int bios = 0;
  if (k & 32) bios |= 1;
  if (k & 16) bios |= 2;
  if ((k & 1) && !(k & 48)) bios |= 3;  // plain Shift: side unknown
  if (k & 4) bios |= 4;
  if (k & 10) bios |= 8;
  return bios;
#else
  (void)fd;
  return std::nullopt;
#endif
}

}  // namespace dv
