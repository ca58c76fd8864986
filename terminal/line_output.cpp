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

DrainResult DrainTo(int fd, std::string& pending, int stallMs) {
  std::size_t done = 0;
  std::int64_t lastProgress = MonotonicMs();
  DrainResult result = DrainResult::Done;
  while (done < pending.size()) {
    ssize_t n = ::write(fd, pending.data() + done, pending.size() - done);
    if (n > 0) {
      done += std::size_t(n);
      lastProgress = MonotonicMs();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
      result = DrainResult::HungUp;  // EPIPE, EIO of a hung-up terminal ...
      break;
    }
    int wait = 1000;
    if (stallMs >= 0) {
      std::int64_t left = lastProgress + stallMs - MonotonicMs();
      if (left <= 0) {
        result = DrainResult::Stalled;
        break;
      }
      wait = int(left < wait ? left : wait);
    }
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, wait) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(p.revents & POLLOUT)) {
      result = DrainResult::HungUp;
      break;
    }
  }
  pending.erase(0, done);
  return result;
}

}  // namespace dv
