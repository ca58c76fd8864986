#pragma once
// The time of day and the one way the program sleeps. Everything that waits
// (the key wait, the escape time-out, the idle limits) goes through a Clock, so
// tests can substitute one whose time only moves when they say so.
#include <cstdint>
#include <string>
#include <vector>

namespace dv {

class Clock {
 public:
  virtual ~Clock() = default;
  // Local wall-clock time of day in milliseconds, 0 .. 86'399'999. It jumps
  // back to 0 at midnight; callers that measure spans must allow for that.
  virtual std::int64_t MillisecondsSinceMidnight() = 0;
  // Sleeps until one of `fds` is readable or hung up, or `timeoutMs` has
  // passed (-1: no limit). Returns at once on a signal; callers re-check.
  virtual void WaitReadable(const std::vector<int>& fds, int timeoutMs) = 0;

  int SecondsSinceMidnight() { return int(MillisecondsSinceMidnight() / 1000); }

  static Clock& System();
};

// The shorter of two waits in milliseconds, -1 standing for no limit.
inline int SoonerOf(int aMs, int bMs) { return aMs < 0 ? bMs : bMs < 0 ? aMs : aMs < bMs ? aMs : bMs; }

// "h:mm:ss AM" on a 12-hour dial: 0:05:09 is "12:05:09 AM", noon "12:00:00 PM".
std::string ClockText(int secondsSinceMidnight);

}  // namespace dv
