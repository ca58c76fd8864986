#include "save/text_line_reader.h"

#include <unistd.h>

#include <cerrno>

namespace dv {

bool TextLineReader::Fill() {
  while (!ended_ && pos_ == len_) {
    ssize_t n = ::read(fd_, buf_.data(), buf_.size());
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
  if (!Fill()) return true;
  if (buf_[pos_] == '\x1a') {
    ended_ = true;
    pos_ = len_ = 0;
  }
  return ended_ && pos_ == len_;
}

bool TextLineReader::Next(std::string& line) {
  line.clear();
  if (AtEnd()) return false;
  // One character more than is kept, so that a CR right before the LF of an
  // over-long line is told from a CR inside the kept part.
  std::size_t raw = 0;
  while (Fill()) {
    char c = buf_[pos_];
    if (c == '\x1a') break;  // left in place: AtEnd() sees it next
    ++pos_;
    if (c == '\n') break;
    if (line.size() <= maxLine_) line += c;
    ++raw;
  }
  if (raw == line.size() && !line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > maxLine_) line.resize(maxLine_);
  return true;
}

}  // namespace dv
