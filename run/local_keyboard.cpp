#include "run/local_keyboard.h"

#include <unistd.h>

#include <cerrno>

#include "common/console.h"

namespace dv {

namespace {
int ReadByte() {
  for (;;) {
    unsigned char c;
    ssize_t n = ::read(0, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}
}  // namespace

// Raw only for the one key: the console modes are the host's again after it,
// so what is written next (the compile-all trace) has its usual line ends.
int ReadLocalKey() {
  const bool entered = IsTerminal(0) && !RawModeActive() && EnterRawMode(0);
  int key = ReadByte();
  if (entered) LeaveRawMode();
  return key;
}

}  // namespace dv
