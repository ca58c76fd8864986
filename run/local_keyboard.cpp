#include "run/local_keyboard.h"

#include <unistd.h>

#include <cerrno>

#include "common/console.h"

namespace dv {

int ReadLocalKey() {
  if (IsTerminal(0)) EnterRawMode(0);
  for (;;) {
    unsigned char c;
    ssize_t n = ::read(0, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

}  // namespace dv
