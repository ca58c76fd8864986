#pragma once
// Whether the caller is still on a line, decided in one place for every kind
// of line: the carrier detect of a serial port that watches its modem lines,
// and for every line the other side closing it (end of file, EIO of a
// hung-up terminal, a reset connection, POLLHUP). A line without modem lines
// (a pseudo-terminal, a socket, the standard streams) has its carrier while
// the other side keeps it open.
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "terminal/line_output.h"

namespace dv {

// What the system tells of a line without reading from it; tests give a fake.
class LineStatus {
 public:
  virtual ~LineStatus() = default;
  // Carrier detect; nullopt when the line has no modem lines that count.
  virtual std::optional<bool> CarrierDetect() const = 0;
  // The other side has closed the line (seen without reading or waiting).
  virtual bool Closed() const = 0;
};

// The status of descriptor `fd`: `modemLines` says its carrier detect counts.
std::unique_ptr<LineStatus> SystemLineStatus(int fd, bool modemLines);
// Whether the serial device on `fd` watches its carrier: it does not ignore
// the modem lines (CLOCAL off) and can report them.
bool WatchesCarrier(int fd);

// A carrier detect that drops counts as lost only when it stays low for this
// many status reads in a row, spread over at least this long: a short dip (a
// modem retraining, a noisy cable) is ridden out and the call goes on.
inline constexpr int kCarrierLostReads = 100;
inline constexpr int kCarrierLostMs = 500;

class ModemLine {
 public:
  // Reads from `fd` (best non-blocking); `status` answers for it; `clock`
  // paces the status reads of a carrier dip.
  ModemLine(int fd, std::unique_ptr<LineStatus> status, Clock& clock = Clock::System())
      : fd_(fd), status_(std::move(status)), clock_(&clock) {}

  // True unless the carrier detect stays low through a whole dip (above).
  bool CarrierPresent() const;
  // The caller has gone, looked at without reading: bytes typed ahead stay
  // where they are.
  bool HungUp() const { return !CarrierPresent() || status_->Closed(); }
  // Reads what is ready now into `buf`, without waiting: the count (0 when
  // nothing is there yet), or nullopt when the caller has gone.
  std::optional<std::size_t> Read(char* buf, std::size_t size);
  // What a drain of the line's output says: everything written to a line
  // without carrier is a hang-up too.
  DrainResult AfterDrain(DrainResult written) const;

 private:
  int fd_;
  std::unique_ptr<LineStatus> status_;
  Clock* clock_;
};

}  // namespace dv
