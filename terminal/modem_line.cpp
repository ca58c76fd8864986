#include "terminal/modem_line.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/console.h"

namespace dv {

namespace {
class SystemStatus final : public LineStatus {
 public:
  SystemStatus(int fd, bool modemLines) : fd_(fd), modemLines_(modemLines) {}
  std::optional<bool> CarrierDetect() const override {
    int status = 0;
    if (!modemLines_ || ::ioctl(fd_, TIOCMGET, &status) != 0) return std::nullopt;
    return (status & TIOCM_CD) != 0;
  }
  bool Closed() const override { return dv::HungUp(fd_); }

 private:
  int fd_;
  bool modemLines_;
};
}  // namespace

std::unique_ptr<LineStatus> SystemLineStatus(int fd, bool modemLines) {
  return std::make_unique<SystemStatus>(fd, modemLines);
}

bool WatchesCarrier(int fd) {
  termios t{};
  int status = 0;
  return ::tcgetattr(fd, &t) == 0 && !(t.c_cflag & CLOCAL) && ::ioctl(fd, TIOCMGET, &status) == 0;
}

bool ModemLine::CarrierPresent() const {
  if (status_->CarrierDetect().value_or(true)) return true;
  const std::int64_t dayMs = 86'400'000, first = clock_->MillisecondsSinceMidnight();
  for (int lowReads = 1;; ++lowReads) {
    std::int64_t span = (clock_->MillisecondsSinceMidnight() - first + dayMs) % dayMs;
    if (lowReads >= kCarrierLostReads && span >= kCarrierLostMs) return false;
    // Paced so that the whole run of reads spans the time (6 ms apart).
    clock_->WaitReadable({}, (kCarrierLostMs + kCarrierLostReads - 2) / (kCarrierLostReads - 1));
    if (status_->CarrierDetect().value_or(true)) return true;
  }
}

std::optional<std::size_t> ModemLine::Read(char* buf, std::size_t size) {
  pollfd p{fd_, POLLIN, 0};
  int ready = ::poll(&p, 1, 0);
  if (ready < 0 && errno != EINTR) return std::nullopt;
  if (ready > 0 && (p.revents & POLLNVAL)) return std::nullopt;
  ssize_t n = ready > 0 ? ::read(fd_, buf, size) : -1;
  if (n > 0) return std::size_t(n);
  bool nothingYet = ready <= 0 || (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK));
  if (nothingYet && CarrierPresent()) return 0;
  return std::nullopt;  // end of file, EIO of a hung-up terminal, a reset connection, no carrier
}

DrainResult ModemLine::AfterDrain(DrainResult written) const {
  return written == DrainResult::Done && !CarrierPresent() ? DrainResult::HungUp : written;
}

}  // namespace dv
