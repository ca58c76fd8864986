/*
 * Takes the time of day from the system's local time and sleeps in poll, through one shared
 * instance, and formats seconds since midnight as 12-hour text.
 */
#include "platform/clock.h"

#include <poll.h>
#include <sys/time.h>

#include <ctime>

#include "common/text.h"

namespace dv {

namespace {

class SystemClock final : public Clock {
 public:
  std::int64_t MillisecondsSinceMidnight() override {
    timeval tv{};
    ::gettimeofday(&tv, nullptr);
    std::tm local{};
    time_t secs = tv.tv_sec;
    ::localtime_r(&secs, &local);
    std::int64_t s = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return s * 1000 + tv.tv_usec / 1000;
  }

  void WaitReadable(const std::vector<int>& fds, int timeoutMs) override {
    std::vector<pollfd> set;
    set.reserve(fds.size());
    // POLLIN is enough: poll reports a hang-up or error unasked.
    for (int fd : fds) set.push_back(pollfd{fd, POLLIN, 0});
    ::poll(set.data(), nfds_t(set.size()), timeoutMs);
  }
};

}  // namespace

Clock& Clock::System() {
  static SystemClock clock;
  return clock;
}

std::string ClockText(int secondsSinceMidnight) {
  int h = secondsSinceMidnight / 3600;
  int m = secondsSinceMidnight / 60 % 60;
  int s = secondsSinceMidnight % 60;
  // Chosen before h is folded: 47109 is 13:05:09, so PM, then 1:05:09.
  const char* suffix = h < 12 ? "AM" : "PM";
  if (h > 12) h -= 12;
  if (h == 0) h = 12;
  return Decimal(h) + ":" + ZeroPadded(m, 2) + ":" + ZeroPadded(s, 2) + " " + suffix;
}

}  // namespace dv
