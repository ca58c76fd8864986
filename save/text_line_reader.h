#pragma once
// Reads a DOS text file one line at a time, in one pass and without holding
// the whole file: CR LF or a bare LF end a line, a Ctrl-Z ends the file, a
// last line without an end counts. A line keeps at most maxLine characters
// (kMaxLine unless the reader is told otherwise); the rest of a longer line
// is skipped.
#include <array>
#include <cstddef>
#include <string>

namespace dv {

class TextLineReader {
 public:
  static constexpr std::size_t kMaxLine = 255;

  // Reads from fd, which the caller keeps open while the reader is used.
  explicit TextLineReader(int fd, std::size_t maxLine = kMaxLine) : fd_(fd), maxLine_(maxLine) {}

  // The next line into `line`; false at the end of the file.
  bool Next(std::string& line);
  bool AtEnd();
  // errno of a failed read, 0 if none; a failed read ends the file.
  int Error() const { return error_; }

 private:
  bool Fill();

  int fd_;
  std::size_t maxLine_;
  int error_ = 0;
  bool ended_ = false;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  std::array<char, 65536> buf_{};
};

}  // namespace dv
