/*
 * The first HungUp call picks the descriptor to watch, and later calls ask the same ModemLine
 * again.
 */
#include "terminal/caller_line_watch.h"

#include <fcntl.h>

namespace dv {

bool CallerLineWatch::HungUp() {
  if (!looked_) {
    looked_ = true;
    // A failed look is not repeated: line_ stays empty and each later call answers false.
    line_ = Look();
  }
  return line_ && line_->HungUp();
}

std::optional<ModemLine> CallerLineWatch::Look() {
  if (!device_) return ModemLine(0, SystemLineStatus(0, false));
  if (device_->Fossil) {
    int fd = PassedDescriptor(device_->FdText);
    if (fd < 0) return std::nullopt;
    return ModemLine(fd, SystemLineStatus(fd, false));
  }
  serial_ = UniqueFd(::open(SerialDevicePath(*device_).c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!serial_.Valid()) return std::nullopt;
  return ModemLine(serial_.Get(), SystemLineStatus(serial_.Get(), WatchesCarrier(serial_.Get())));
}

}  // namespace dv
