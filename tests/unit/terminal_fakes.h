#pragma once
// A terminal with no terminal attached: a clock whose time moves only while
// the code under test sleeps, input bytes scheduled on that clock, and a
// device that records every output byte.
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "terminal/terminal.h"

namespace dv::fakes {

class ScriptedSource;

class FakeClock final : public Clock {
 public:
  std::int64_t Now = 10 * 3600 * 1000;  // 10:00:00
  ScriptedSource* Source = nullptr;
  int Sleeps = 0;
  std::int64_t MillisecondsSinceMidnight() override { return Now % 86'400'000; }
  void WaitReadable(const std::vector<int>&, int timeoutMs) override;
};

class ScriptedSource final : public ByteSource {
 public:
  struct Event {
    std::int64_t At;
    std::string Bytes;
  };
  ScriptedSource(FakeClock& clock, bool local) : clock_(clock), local_(local) { clock.Source = this; }
  // Bytes that arrive `delayMs` after the last scheduled ones (or now).
  void Arrive(std::string bytes, std::int64_t delayMs = 0) {
    std::int64_t base = events_.empty() ? clock_.Now : std::max(clock_.Now, events_.back().At);
    events_.push_back({base + delayMs, std::move(bytes)});
  }
  std::optional<std::int64_t> NextAt() const {
    if (events_.empty()) return std::nullopt;
    return events_.front().At;
  }
  int Descriptor() const override { return -1; }
  bool IsLocal() const override { return local_; }
  Status ReadReady(std::string& out) override {
    while (!events_.empty() && events_.front().At <= clock_.Now) {
      out += events_.front().Bytes;
      events_.erase(events_.begin());
    }
    return Status::Open;
  }

 private:
  FakeClock& clock_;
  bool local_;
  std::vector<Event> events_;
};

inline void FakeClock::WaitReadable(const std::vector<int>&, int timeoutMs) {
  ++Sleeps;
  std::optional<std::int64_t> next = Source ? Source->NextAt() : std::nullopt;
  if (timeoutMs < 0 && !next) throw std::runtime_error("waits for input that never comes");
  std::int64_t until = timeoutMs < 0 ? *next : Now + timeoutMs;
  if (next && *next < until) until = std::max(Now, *next);
  Now = until;
}

// A Terminal over the fakes; `Out` holds what reached the device.
struct FakeTerminal {
  explicit FakeTerminal(TerminalOptions options = {}, bool local = true)
      : source(clock, local) {
    devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    TerminalIo io;
    io.clock = &clock;
    io.console = false;
    io.device = &out;
    io.utf8 = false;
    io.outFd = devNull;
    TerminalHooks hooks;
    hooks.PlayMacro = [this](int scan) { macros.push_back(scan); };
    term = std::make_unique<Terminal>(options, [](int n) { return "String" + std::to_string(n); },
                                      hooks, std::move(io));
    term->Input().AddSource(source);
  }
  ~FakeTerminal() {
    term.reset();
    ::close(devNull);
  }
  std::string Output() {
    term->Output().Flush();
    return out.Take();
  }

  FakeClock clock;
  ScriptedSource source;
  RecordingDevice out;
  std::vector<int> macros;
  int devNull = -1;
  std::unique_ptr<Terminal> term;
};

}  // namespace dv::fakes
