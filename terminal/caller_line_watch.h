#pragma once
// Watching the caller's line for a hang-up before the line itself is set up
// (the start-up may wait for the caller's record lock first). The passed
// descriptor is watched as the host left it; the serial device is opened for
// watching only, at the first look, and kept open while the watch lives, so
// the port is never closed under the caller before the line takes it over.
// Without a device the standard input is watched: the standard streams may
// be the caller's.
#include <optional>

#include "platform/unique_fd.h"
#include "terminal/caller_device.h"
#include "terminal/modem_line.h"

namespace dv {

class CallerLineWatch {
 public:
  // `device`: the caller's own device; nullopt: the standard streams.
  explicit CallerLineWatch(std::optional<CallerDeviceRequest> device) : device_(std::move(device)) {}
  // The caller has gone: end of file, a hang-up, a dropped carrier. A line
  // that cannot be looked at counts as still there (opening it reports why).
  bool HungUp();

 private:
  std::optional<ModemLine> Look();

  std::optional<CallerDeviceRequest> device_;
  UniqueFd serial_;
  bool looked_ = false;
  std::optional<ModemLine> line_;
};

}  // namespace dv
