#include "save/text_line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_faults.h"

namespace dv {

bool TextLineReader::Fill() {
  while (!ended_ && pos_ == len_) {
    ssize_t n = sys::Read(fd_, buf_.data(), buf_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) error_ = errno;
      ended_ = true;
      break;
    }
    pos_ = 0;
    len_ = std::size_t(n);
  }
  return pos_ < len_;
}

bool TextLineReader::AtEnd() {
  if (ctrlZ_ || !Fill()) return true;
  ctrlZ_ = buf_[pos_] == '\x1a';  // left in place for Rest()
  return ctrlZ_;
}

bool TextLineReader::Next(std::string& line) {
  line.clear();
  lineEnd_ = {};
  cut_ = false;
  if (AtEnd()) return false;
  // One character more than is kept, so that a CR right before the LF of an
  // over-long line is told from a CR inside the kept part.
  const std::size_t kept = maxLine_ + 1;
  std::size_t raw = 0;
  while (Fill()) {
    const char* start = buf_.data() + pos_;
    std::size_t avail = len_ - pos_;
    const void* lf = std::memchr(start, '\n', avail);
    std::size_t n = lf ? std::size_t(static_cast<const char*>(lf) - start) : avail;
    // A Ctrl-Z is left in place: AtEnd() sees it next.
    const void* eof = std::memchr(start, '\x1a', n);
    if (eof) n = std::size_t(static_cast<const char*>(eof) - start);
    bool crBeforeLf = lf && !eof && n > 0 && start[n - 1] == '\r';
    if (keepRest_ && line.size() + n > maxLine_ + (crBeforeLf ? 1 : 0)) {
      std::size_t take = maxLine_ - line.size();
      line.append(start, take);
      pos_ += take;
      cut_ = true;
      return true;
    }
    line.append(start, std::min(n, kept - std::min(line.size(), kept)));
    raw += n;
    pos_ += n;
    if (eof) break;
    if (lf) {
      ++pos_;
      lineEnd_ = "\n";
      break;
    }
  }
  if (raw == line.size() && !line.empty() && line.back() == '\r') {
    line.pop_back();
    lineEnd_ = lineEnd_.empty() ? "\r" : "\r\n";
  }
  if (line.size() > maxLine_) line.resize(maxLine_);
  return true;
}

std::string TextLineReader::Rest() {
  std::string out;
  while (Fill()) {
    out.append(buf_.data() + pos_, len_ - pos_);
    pos_ = len_;
  }
  return out;
}

}  // namespace dv
