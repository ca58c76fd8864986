#include "terminal/caller_line.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/line_state.h"
#include "terminal/line_output.h"

namespace dv {

namespace {
// Output held beyond this is written at once instead of at the next flush.
constexpr std::size_t kMostHeld = 64 * 1024;
}  // namespace

CallerLine::CallerLine(UniqueFd fd, LineCodec codec, bool modemLines)
    : fd_(std::move(fd)), codec_(std::move(codec)), modemLines_(modemLines) {}

CallerLine::~CallerLine() { ReleaseLineState(fd_.Get()); }

void CallerLine::SetStallLimit(int stallMs, std::function<void()> onStall) {
  stallMs_ = stallMs;
  onStall_ = std::move(onStall);
}

void CallerLine::Write(std::string_view bytes) {
  if (local_) local_->Write(bytes);
  if (sent_) sent_->Feed(bytes);
  if (dead_) return;
  pending_ += codec_.Encode(bytes);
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
  DrainResult r = DrainTo(fd_.Get(), pending_, stallMs_);
  if (r == DrainResult::Done && !CarrierPresent()) r = DrainResult::HungUp;
  if (r == DrainResult::HungUp) End(onHangUp_);
  if (r == DrainResult::Stalled) End(onStall_);
}

// The line is gone for good: the rest goes to the local screen only.
void CallerLine::End(std::function<void()>& handler) {
  dead_ = true;
  pending_.clear();
  if (handler) std::exchange(handler, nullptr)();
}

bool CallerLine::CarrierPresent() const {
  int status = 0;
  if (!modemLines_ || ::ioctl(fd_.Get(), TIOCMGET, &status) != 0) return true;
  return status & TIOCM_CD;
}

ByteSource::Status CallerLine::ReadReady(std::string& out) {
  if (dead_) return Status::HungUp;
  char buf[4096];
  ssize_t n = ::read(fd_.Get(), buf, sizeof buf);
  if (n > 0) {
    std::string replies;
    codec_.Decode(std::string_view(buf, std::size_t(n)), out, replies);
    if (!replies.empty()) SendRaw(replies);
    return Status::Open;
  }
  bool nothingYet = n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK);
  if (nothingYet && CarrierPresent()) return Status::Open;
  // End of file, EIO of a hung-up terminal, a reset connection, no carrier.
  dead_ = true;
  pending_.clear();
  return Status::HungUp;
}

}  // namespace dv
