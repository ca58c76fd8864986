#include "terminal/local_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/console.h"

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
// The rest of a key that sends several bytes (a cursor or function key starts
// with Escape, a PC key with 0): whatever follows within a moment.
void DropRestOfKeyPress() {
  constexpr int kRestMs = 50;
  pollfd in{0, POLLIN, 0};
  unsigned char rest[64];
  while (::poll(&in, 1, kRestMs) == 1 && (in.revents & POLLIN) && ::read(0, rest, sizeof rest) > 0) {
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

void WaitForLocalKeyPress() {
  const bool entered = IsTerminal(0) && !RawModeActive() && EnterRawMode(0);
  int key = ReadByte();
  if (key == 27 || key == 0) DropRestOfKeyPress();
  if (entered) LeaveRawMode();
}

}  // namespace dv
