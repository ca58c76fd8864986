#include "terminal/caller_line.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include <utility>

#include "platform/line_state.h"
#include "terminal/line_output.h"
#include "terminal/local_video.h"

namespace dv {

namespace {
// The most read from the line at one look.
constexpr std::size_t kReadSize = 4096;
}  // namespace

CallerLine::CallerLine(LineDescriptors fds, LineCodec codec, std::unique_ptr<LineStatus> status)
    : owned_(std::move(fds.Owned)),
      in_(fds.In),
      out_(fds.Out),
      codec_(std::move(codec)),
      modem_(fds.In, std::move(status)) {
  struct stat st;
  socket_ = in_ >= 0 && ::fstat(in_, &st) == 0 && S_ISSOCK(st.st_mode);
}

CallerLine::~CallerLine() { ReleaseLineState(out_); }

void CallerLine::SetStallLimit(int stallMs, std::function<void()> onStall) {
  stallMs_ = stallMs;
  onStall_ = std::move(onStall);
}

void CallerLine::Write(std::string_view bytes) {
  if (local_) local_->Write(bytes);
  if (sent_) sent_->Feed(bytes);
  if (!dead_) Queue(codec_.Encode(bytes));
}

void CallerLine::WriteCell(std::uint8_t ch) {
  if (!dead_) Queue(codec_.EncodeCell(ch));
}

// While a repaint is due, what is written is in the grid it will paint.
void CallerLine::Queue(std::string_view encoded) {
  if (repaintDue_) return;
  Hold(encoded);
  if (pending_.size() <= kQueueBound) return;
  Drain();
  if (pending_.size() > kQueueBound && repaintFrom_ && !dead_) {
    pending_.clear();
    repaintDue_ = true;
  }
}

void CallerLine::SendRaw(std::string_view bytes) {
  if (dead_) return;
  Hold(bytes);
  Flush();
}

// Output that begins to wait starts the stall limit's count.
void CallerLine::Hold(std::string_view bytes) {
  if (pending_.empty()) lastProgressMs_ = MonotonicMs();
  pending_.append(bytes);
}

void CallerLine::Flush() {
  if (local_) local_->Flush();
  Drain();
}

void CallerLine::FlushAll() {
  Flush();
  while (Waiting()) {
    Writable(out_, kRetryMs);
    Drain();
  }
}

void CallerLine::Drain() {
  if (!Waiting()) return;
  // The line moves again: the dropped updates give way to the whole screen.
  // What the caller got last may end inside an escape sequence: CAN ends it.
  if (repaintDue_ && pending_.empty() && Writable(out_)) {
    repaintDue_ = false;
    // Appended rather than "\x18" + ScreenSequence(...), for which GCC 12
    // reports a memcpy overlap that cannot happen (-Wrestrict).
    std::string screen = "\x18";
    screen += ScreenSequence(*repaintFrom_);
    pending_ = codec_.Encode(screen);
  }
  std::size_t before = pending_.size();
  DrainResult r = pending_.empty() ? DrainResult::Stalled : modem_.AfterDrain(DrainTo(out_, pending_, DrainWait::Never));
  if (r == DrainResult::HungUp) return End(onHangUp_);
  std::int64_t now = MonotonicMs();
  if (pending_.size() < before) lastProgressMs_ = now;
  if (Waiting() && stallMs_ >= 0 && now - lastProgressMs_ > stallMs_) End(onStall_);
}

// The line is gone for good: nothing more goes to the caller.
void CallerLine::Close() {
  dead_ = true;
  pending_.clear();
  repaintDue_ = false;
}

void CallerLine::End(std::function<void()>& handler) {
  Close();
  if (handler) std::exchange(handler, nullptr)();
}

namespace {
bool MayBeginKey(char c) {
  auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7f || b == 0xff;
}
}  // namespace

std::size_t CallerLine::ReadSizeFor(std::string_view waiting, bool afterKeyStart) {
  if (afterKeyStart) return 1;
  for (std::size_t i = 0; i < waiting.size(); ++i)
    if (MayBeginKey(waiting[i])) return i + 1;
  return waiting.size();
}

ByteSource::Status CallerLine::ReadReady(std::string& out) {
  Drain();  // output waiting for a slow reader goes on as the line takes it
  if (dead_) return Status::HungUp;
  char buf[kReadSize];
  std::size_t size = sizeof buf;
  // (Not while the start-up waits for the answer to its question: the answer
  // is taken out of the input only when it comes in one read.)
  if (socket_ && !codec_.WantsWholeReads()) {
    ssize_t seen = ::recv(in_, buf, sizeof buf, MSG_PEEK | MSG_DONTWAIT);
    if (seen > 0) size = ReadSizeFor(std::string_view(buf, std::size_t(seen)), afterKeyStart_);
  }
  std::optional<std::size_t> n = modem_.Read(buf, size);
  if (!n) {
    Close();  // the input queues act on the hang-up
    return Status::HungUp;
  }
  if (*n == 0) return Status::Open;
  afterKeyStart_ = MayBeginKey(buf[*n - 1]);
  std::string replies;
  codec_.Decode(std::string_view(buf, *n), out, replies);
  if (!replies.empty()) SendRaw(replies);
  return Status::Open;
}

}  // namespace dv
