/*
 * Sends queued bytes to a descriptor in as many writes as it takes, polling for room between tries
 * when the caller wants to wait.
 */
#include "terminal/line_output.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace dv {

std::int64_t MonotonicMs() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

bool Writable(int fd, int timeoutMs) {
  pollfd p{fd, POLLOUT, 0};
  return ::poll(&p, 1, timeoutMs) == 1 && (p.revents & POLLOUT);
}

DrainResult DrainTo(int fd, std::string& pending, DrainWait wait) {
  std::size_t done = 0;
  DrainResult result = DrainResult::Done;
  while (done < pending.size()) {
    ssize_t n = ::write(fd, pending.data() + done, pending.size() - done);
    if (n > 0) {
      done += std::size_t(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
      result = DrainResult::HungUp;  // EPIPE, EIO of a hung-up terminal ...
      break;
    }
    if (wait == DrainWait::Never) {
      result = DrainResult::Stalled;
      break;
    }
    pollfd p{fd, POLLOUT, 0};
    // A timeout or a failed poll only leads back to the write, whose own result then decides.
    if (::poll(&p, 1, 1000) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(p.revents & POLLOUT)) {
      result = DrainResult::HungUp;
      break;
    }
  }
  // One erase serves every way out: of 10 bytes with 4 taken, the last 6 stay for a later call.
  pending.erase(0, done);
  return result;
}

}  // namespace dv
