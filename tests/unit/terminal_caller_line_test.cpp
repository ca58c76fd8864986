#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "common/fatal.h"
#include "terminal/caller_line.h"
#include "terminal/modem_line.h"
#include "terminal/terminal.h"
#include "terminal_fakes.h"

namespace dv {
namespace {

using namespace std::string_literals;

// What the fake modem reports; the test changes it while the line runs.
struct ModemState {
  std::optional<bool> carrier;  // nullopt: no modem lines
  bool closed = false;
};

class FakeStatus final : public LineStatus {
 public:
  explicit FakeStatus(std::shared_ptr<ModemState> state) : state_(std::move(state)) {}
  std::optional<bool> CarrierDetect() const override { return state_->carrier; }
  bool Closed() const override { return state_->closed; }

 private:
  std::shared_ptr<ModemState> state_;
};

// A carrier detect that reads `lows` times low, then high for good.
class DippingStatus final : public LineStatus {
 public:
  explicit DippingStatus(int lows) : lows_(lows) {}
  std::optional<bool> CarrierDetect() const override {
    ++reads;
    return reads > lows_;
  }
  bool Closed() const override { return false; }
  mutable int reads = 0;

 private:
  int lows_;
};

struct Pipe {
  Pipe() {
    int fds[2];
    EXPECT_EQ(::pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
    in = fds[0], out = fds[1];
  }
  ~Pipe() {
    if (in >= 0) ::close(in);
    if (out >= 0) ::close(out);
  }
  std::string Drain() const {
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = ::read(in, buf, sizeof buf)) > 0;) got.append(buf, std::size_t(n));
    return got;
  }
  void Send(const std::string& s) const { EXPECT_EQ(::write(out, s.data(), s.size()), ssize_t(s.size())); }
  int in = -1, out = -1;
};

TEST(ModemLine, TheCallerIsThereWhileTheCarrierHoldsAndTheLineIsOpen) {
  struct Case {
    const char* name;
    std::optional<bool> carrier;
    bool closed;       // the status says the other side closed
    std::string sent;  // bytes waiting on the line
    bool eof;          // the writing end is closed
    std::optional<std::size_t> read;
    bool hungUp;
  } cases[] = {
      {"no modem lines, nothing yet", std::nullopt, false, "", false, 0, false},
      {"carrier, bytes waiting", true, false, "ab", false, 2, false},
      {"carrier dropped, line still open", false, false, "", false, std::nullopt, true},
      {"carrier dropped, bytes still waiting", false, false, "ab", false, 2, true},
      {"peer closed the line", std::nullopt, true, "", false, 0, true},
      {"end of file with carrier", true, false, "", true, std::nullopt, false},
  };
  for (const Case& c : cases) {
    Pipe p;
    auto state = std::make_shared<ModemState>(ModemState{c.carrier, c.closed});
    fakes::FakeClock clock;
    ModemLine line(p.in, std::make_unique<FakeStatus>(state), clock);
    if (!c.sent.empty()) p.Send(c.sent);
    if (c.eof) {
      ::close(p.out);
      p.out = -1;
    }
    EXPECT_EQ(line.HungUp(), c.hungUp) << c.name;
    char buf[16];
    EXPECT_EQ(line.Read(buf, sizeof buf), c.read) << c.name;
  }
}

// A dip of fewer than 100 low reads, or of 100 that last under half a
// second, is ridden out; 100 low reads over half a second lose the carrier.
TEST(ModemLine, ACarrierDipIsRiddenOut) {
  struct Case { int lows; bool present; } cases[] = {
      {0, true}, {1, true}, {99, true}, {100, false}, {5000, false},
  };
  for (const Case& c : cases) {
    fakes::FakeClock clock;
    auto status = std::make_unique<DippingStatus>(c.lows);
    DippingStatus& dip = *status;
    ModemLine line(-1, std::move(status), clock);
    const std::int64_t start = clock.Now;
    EXPECT_EQ(line.CarrierPresent(), c.present) << c.lows;
    if (!c.present) {
      EXPECT_EQ(dip.reads, kCarrierLostReads) << c.lows;
      EXPECT_GE(clock.Now - start, kCarrierLostMs) << c.lows;
    }
  }
  // Reads faster than the pace still need half a second of low carrier.
  struct Instant final : public Clock {
    std::int64_t now = 0;
    int waits = 0;
    std::int64_t MillisecondsSinceMidnight() override { return now; }
    void WaitReadable(const std::vector<int>&, int ms) override { ++waits, now += ms / 5; }
  } fast;
  auto status = std::make_unique<DippingStatus>(1'000'000);
  DippingStatus& dip = *status;
  ModemLine line(-1, std::move(status), fast);
  EXPECT_FALSE(line.CarrierPresent());
  EXPECT_GE(fast.now, kCarrierLostMs);
  EXPECT_GT(dip.reads, kCarrierLostReads);
}

TEST(ModemLine, AFullDrainToALineWithoutCarrierIsAHangUp) {
  auto state = std::make_shared<ModemState>(ModemState{true, false});
  fakes::FakeClock clock;
  ModemLine line(-1, std::make_unique<FakeStatus>(state), clock);
  EXPECT_EQ(line.AfterDrain(DrainResult::Done), DrainResult::Done);
  state->carrier = false;
  EXPECT_EQ(line.AfterDrain(DrainResult::Done), DrainResult::HungUp);
  EXPECT_EQ(line.AfterDrain(DrainResult::Stalled), DrainResult::Stalled);
}

// A caller's line over two pipes, the shape of the standard streams: keys
// come in on one, the screen goes out on the other.
struct TwoPipeLine {
  explicit TwoPipeLine(bool telnet)
      : state(std::make_shared<ModemState>()),
        line(LineDescriptors::Borrow(keys.in, screen.out), LineCodec(telnet, false),
             std::make_unique<FakeStatus>(state)) {
    line.SetHangUpHandler([this] { ++hangUps; });
    line.SetStallLimit(20, [this] { ++stalls; });
  }
  Pipe keys, screen;
  std::shared_ptr<ModemState> state;
  CallerLine line;
  int hangUps = 0, stalls = 0;
};

TEST(CallerLine, BytesAndCellsGoOutThroughTheCodecAndProtocolAnswersGoBack) {
  TwoPipeLine t(true);
  t.line.Write("a\xff");
  t.line.WriteCell(0xff);  // a cell's byte 255 is data too
  t.line.WriteCell(7);     // a control byte in a cell must not ring
  EXPECT_EQ(t.screen.Drain(), "");  // held until the flush
  t.line.Flush();
  EXPECT_EQ(t.screen.Drain(), "a\xff\xff\xff\xff?");

  t.keys.Send("x\r\0"s + "\xff\xfd\x63"s);  // Enter as CR NUL, then DO an unknown option
  std::string got;
  EXPECT_EQ(t.line.ReadReady(got), ByteSource::Status::Open);
  EXPECT_EQ(got, "x\r");
  EXPECT_EQ(t.screen.Drain(), "\xff\xfc\x63");  // refused on the line, at once
  EXPECT_EQ(t.line.Descriptor(), t.keys.in);
  EXPECT_FALSE(t.line.IsLocal());
}

TEST(CallerLine, ACarrierLostEndsTheLineOnceAndNothingMoreGoesOut) {
  TwoPipeLine t(false);
  t.state->carrier = false;
  t.line.Write("bye");
  t.line.Flush();
  EXPECT_EQ(t.hangUps, 1);
  t.line.Write("more");
  t.line.Flush();
  EXPECT_EQ(t.screen.Drain(), "bye");
  EXPECT_EQ(t.hangUps, 1);
  std::string got;
  EXPECT_EQ(t.line.ReadReady(got), ByteSource::Status::HungUp);
}

// Fills the pipe the line writes to, as a caller who stopped reading leaves it.
std::size_t FillUp(const Pipe& p) {
  std::string block(4096, 'x');
  std::size_t n = 0;
  for (ssize_t w; (w = ::write(p.out, block.data(), block.size())) > 0;) n += std::size_t(w);
  return n;
}

TEST(CallerLine, ACallerWhoStopsReadingStallsTheLineOnce) {
  TwoPipeLine t(false);
  FillUp(t.screen);
  t.line.Write("stuck");
  t.line.Flush();
  EXPECT_EQ(t.stalls, 0);  // a flush never waits for the caller
  EXPECT_TRUE(t.line.Waiting());
  ::usleep(30'000);        // past the stall limit of 20 ms without a byte going
  t.line.Flush();
  EXPECT_EQ(t.stalls, 1);
  EXPECT_EQ(t.hangUps, 0);
  t.screen.Drain();
  t.line.Write("later");
  t.line.Flush();
  EXPECT_EQ(t.screen.Drain(), "");
  EXPECT_EQ(t.stalls, 1);
}

// A caller who stops reading once held every flush up to the stall limit,
// and so the operator's console with it; what waits for them is bounded, and
// when they read again they get the screen as it should be.
TEST(CallerLine, AStalledCallersQueueIsBoundedAndTheScreenComesBackWhole) {
  TwoPipeLine t(false);
  t.line.SetStallLimit(-1, nullptr);
  LocalScreen sent(25), seen(25);
  t.line.SetSentScreen(&sent);
  t.line.SetRepaintScreen(&sent);
  std::size_t junk = FillUp(t.screen);
  std::size_t most = 0;
  for (int n = 0; n < 3000; ++n) {
    std::string row = "\x1b[" + std::to_string(n % 24 + 1) + ";1H\x1b[0m\x1b[1;3" + std::to_string(n % 8) +
                      "mline " + std::to_string(n) + " of the text\x1b[K";
    t.line.Write(row);
    t.line.Flush();
    EXPECT_EQ(t.line.LookAgainMs(), CallerLine::kRetryMs);
    most = std::max(most, t.line.Held());
  }
  EXPECT_LE(most, CallerLine::kQueueBound + 64);
  // The caller reads again: first what the line held, then what comes.
  std::string got = t.screen.Drain();
  ASSERT_GE(got.size(), junk);
  seen.Feed(got.substr(junk));
  while (t.line.Waiting()) {
    t.line.Flush();
    seen.Feed(t.screen.Drain());
  }
  EXPECT_EQ(t.line.LookAgainMs(), -1);
  EXPECT_EQ(seen.Bytes(), sent.Bytes());
  EXPECT_EQ(seen.CursorColumn(), sent.CursorColumn());
  EXPECT_EQ(seen.CursorRow(), sent.CursorRow());
  EXPECT_EQ(seen.Attribute(), sent.Attribute());
  EXPECT_EQ(t.hangUps, 0);
}

TEST(CallerLine, AReaderGoneIsAHangUpOnWriteAndOnRead) {
  ::signal(SIGPIPE, SIG_IGN);  // as the editor does: the write fails instead
  TwoPipeLine t(false);
  ::close(t.screen.in);
  t.screen.in = -1;
  t.line.Write("x");
  t.line.Flush();
  EXPECT_EQ(t.hangUps, 1);

  TwoPipeLine u(false);
  ::close(u.keys.out);
  u.keys.out = -1;
  std::string got;
  EXPECT_EQ(u.line.ReadReady(got), ByteSource::Status::HungUp);
}

// No device and LOCAL off: the standard streams are the caller's line, with
// the caller's codec on everything the local screen sends (the direct video
// device's cells too), and the caller hanging up ends the run.
TEST(CallerLine, TheStandardStreamsAreTheCallersLineWhenNobodyElseSitsThere) {
  for (bool direct : {false, true}) {
    Pipe keys, screen;
    TerminalOptions options;
    options.Telnet = true;
    options.DirectVideo = direct;
    options.WarnTime = options.AbortTime = 0;
    TerminalIo io;
    io.inFd = keys.in;
    io.outFd = screen.out;
    io.utf8 = false;
    Terminal t(options, [](int) { return std::string(); }, {}, std::move(io));
    EXPECT_FALSE(t.Options().LocalOnlyActive());
    t.Output().Write("a\xff");
    t.Output().Flush();
    EXPECT_NE(screen.Drain().find("a\xff\xff"), std::string::npos) << direct;
    EXPECT_EQ(t.CallerScreen(), "");  // no screen apart from the local one
    ::close(keys.out);
    keys.out = -1;
    try {
      t.GetKey(false);
      ADD_FAILURE() << "the hang-up did not end the run";
    } catch (const Fatal& f) {
      EXPECT_EQ(f.Code, 1);
    }
  }
}


// A socket's waiting bytes are read up to the first one that may begin a key,
// then one at a time: text comes in bursts, and nothing after the key that
// ends the run is taken from the line.
TEST(CallerLine, ReadsNoFurtherThanAKeyMayReach) {
  struct Case { std::string waiting; bool afterKeyStart; std::size_t size; } cases[] = {
      {"plain text", false, 10},
      {"Hello\x0bXmore", false, 6},   // up to and including Ctrl-K
      {"Xmore", true, 1},             // the byte that may finish it, alone
      {"\x1b[A", false, 1},           // Escape begins a key at once
      {"line\rnext", false, 5},       // Enter
      {std::string("ab\xff\xfb\x01", 5), false, 3},  // telnet's IAC
      {"\x7f" "x", false, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CallerLine::ReadSizeFor(c.waiting, c.afterKeyStart), c.size) << testing::PrintToString(c.waiting);
}

}  // namespace
}  // namespace dv
