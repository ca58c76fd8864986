#pragma once
// Watching the caller's line for a hang-up before the line itself is set up
// (the start-up may wait for the caller's record lock first). The passed
// descriptor is watched as the host left it; the serial device is opened for
// watching only, at the first look, and kept open while the watch lives, so
// the port is never closed under the caller before the line takes it over.
#include "platform/unique_fd.h"
#include "terminal/caller_device.h"

namespace dv {

class CallerLineWatch {
 public:
  explicit CallerLineWatch(CallerDeviceRequest request) : request_(std::move(request)) {}
  // The caller has gone: end of file, a hang-up, a dropped carrier. A line
  // that cannot be looked at counts as still there (opening it reports why).
  bool HungUp();

 private:
  CallerDeviceRequest request_;
  UniqueFd serial_;
  bool opened_ = false;
  bool watchesCarrier_ = false;
};

}  // namespace dv
