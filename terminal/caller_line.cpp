#include "terminal/caller_line.h"

#include <utility>

#include "platform/line_state.h"
#include "terminal/line_output.h"

namespace dv {

namespace {
// Output held beyond this is written at once instead of at the next flush.
constexpr std::size_t kMostHeld = std::size_t{64} * 1024;
// The most read from the line at one look.
constexpr std::size_t kReadSize = 4096;
}  // namespace

CallerLine::CallerLine(LineDescriptors fds, LineCodec codec, std::unique_ptr<LineStatus> status)
    : owned_(std::move(fds.Owned)),
      in_(fds.In),
      out_(fds.Out),
      codec_(std::move(codec)),
      modem_(fds.In, std::move(status)) {}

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

void CallerLine::Queue(std::string_view encoded) {
  pending_.append(encoded);
  if (pending_.size() > kMostHeld) Flush();
}

void CallerLine::SendRaw(std::string_view bytes) {
  if (dead_) return;
  pending_.append(bytes);
  Flush();
}

void CallerLine::Flush() {
  if (local_) local_->Flush();
  if (dead_ || pending_.empty()) return;
  DrainResult r = modem_.AfterDrain(DrainTo(out_, pending_, stallMs_));
  if (r == DrainResult::HungUp) End(onHangUp_);
  if (r == DrainResult::Stalled) End(onStall_);
}

// The line is gone for good: nothing more goes to the caller.
void CallerLine::End(std::function<void()>& handler) {
  dead_ = true;
  pending_.clear();
  if (handler) std::exchange(handler, nullptr)();
}

ByteSource::Status CallerLine::ReadReady(std::string& out) {
  if (dead_) return Status::HungUp;
  char buf[kReadSize];
  std::optional<std::size_t> n = modem_.Read(buf, sizeof buf);
  if (!n) {
    dead_ = true;
    pending_.clear();
    return Status::HungUp;
  }
  if (*n == 0) return Status::Open;
  std::string replies;
  codec_.Decode(std::string_view(buf, *n), out, replies);
  if (!replies.empty()) SendRaw(replies);
  return Status::Open;
}

}  // namespace dv
