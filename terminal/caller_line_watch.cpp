#include "terminal/caller_line_watch.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>

#include "platform/console.h"

namespace dv {

bool CallerLineWatch::HungUp() {
  if (request_.Fossil) {
    int fd = PassedDescriptor(request_.FdText);
    return fd >= 0 && dv::HungUp(fd);
  }
  if (!opened_) {
    opened_ = true;
    serial_ = UniqueFd(::open(SerialDevicePath(request_).c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    termios t{};
    watchesCarrier_ = serial_.Valid() && ::tcgetattr(serial_.Get(), &t) == 0 && !(t.c_cflag & CLOCAL);
  }
  if (!serial_.Valid()) return false;
  int status = 0;
  bool noCarrier = watchesCarrier_ && ::ioctl(serial_.Get(), TIOCMGET, &status) == 0 && !(status & TIOCM_CD);
  return noCarrier || dv::HungUp(serial_.Get());
}

}  // namespace dv
