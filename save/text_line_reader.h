#pragma once
// Reads a DOS text file one line at a time, in one pass and without holding
// the whole file: CR LF or a bare LF end a line, a Ctrl-Z ends the file, a
// last line without an end counts. A line keeps at most maxLine characters
// (kMaxLine unless the reader is told otherwise); the rest of a longer line
// is skipped, or with KeepRest left unread for Rest().
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace dv {

class TextLineReader {
 public:
  static constexpr std::size_t kMaxLine = 255;
  enum class Overlong { Skip, KeepRest };

  // Reads from fd, which the caller keeps open while the reader is used.
  explicit TextLineReader(int fd, std::size_t maxLine = kMaxLine, Overlong overlong = Overlong::Skip)
      : fd_(fd), maxLine_(maxLine), keepRest_(overlong == Overlong::KeepRest) {}

  // The next line into `line`; false at the end of the file.
  bool Next(std::string& line);
  bool AtEnd();
  // How the last line read ended in the file: "\r\n", "\n", "\r" (a CR right
  // before the end of the file or a Ctrl-Z), or "" (the end of the file, a
  // Ctrl-Z, or a line cut at maxLine with KeepRest).
  std::string_view LineEnd() const { return lineEnd_; }
  // With KeepRest: the last line read was cut at maxLine and goes on in Rest().
  bool Cut() const { return cut_; }
  // Every byte not read yet, as it is in the file (a Ctrl-Z and what follows it included).
  std::string Rest();
  // errno of a failed read, 0 if none; a failed read ends the file.
  int Error() const { return error_; }

 private:
  bool Fill();

  int fd_;
  std::size_t maxLine_;
  bool keepRest_;
  int error_ = 0;
  bool ended_ = false;
  bool ctrlZ_ = false;  // stopped in front of a Ctrl-Z
  bool cut_ = false;
  std::string_view lineEnd_;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  std::array<char, 65536> buf_;  // only [pos_, len_) holds bytes read
};

}  // namespace dv
