#include "run/local_keyboard.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "common/exit.h"

namespace dv {

namespace {

// The terminal's mode as found. The restorer is a plain function run from
// signal handlers too, so this is the one place it can find the saved mode.
struct termios g_savedMode;

void RestoreKeyboard() { ::tcsetattr(0, TCSAFLUSH, &g_savedMode); }

void EnterRawMode() {
  static bool done = false;
  if (done) return;
  done = true;
  if (!::isatty(0) || ::tcgetattr(0, &g_savedMode) != 0) return;
  struct termios raw = g_savedMode;
  // No echo, no line editing, no signals from keys (Ctrl-C is a key here).
  raw.c_lflag &= tcflag_t(~(ECHO | ICANON | ISIG | IEXTEN));
  raw.c_iflag &= tcflag_t(~(IXON | ICRNL | INLCR | ISTRIP | BRKINT));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  RegisterRestorer(RestoreKeyboard);
  ::tcsetattr(0, TCSAFLUSH, &raw);
}

}  // namespace

int ReadLocalKey() {
  EnterRawMode();
  for (;;) {
    unsigned char c;
    ssize_t n = ::read(0, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

}  // namespace dv
