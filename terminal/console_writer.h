#pragma once
// Bytes for the local terminal on a descriptor (standard output), translated
// from the PC character set to UTF-8 when the terminal wants that. Output is
// held until Flush, so one screen change costs one system call.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dv {

class LineCodec;

// Whether standard output wants UTF-8: DARIVIDI_CHARSET=utf8 or cp437 decides;
// otherwise a terminal whose locale (LC_ALL, LC_CTYPE, LANG, first one set)
// names UTF-8.
bool WantsUtf8(int fd);

class ConsoleWriter {
 public:
  // `onFailure` runs once when a write fails for good (the reader is gone);
  // afterwards everything is dropped.
  ConsoleWriter(int fd, bool utf8, std::function<void()> onFailure);
  ConsoleWriter(const ConsoleWriter&) = delete;
  ConsoleWriter& operator=(const ConsoleWriter&) = delete;

  // When these streams are the caller's line (no device, no LOCAL): the
  // line's codec (telnet), and the stall limit with what happens when a
  // caller reads nothing for that long (`stallMs` < 0: no limit).
  void SetCallerLine(const LineCodec* codec, int stallMs, std::function<void()> onStall);

  // CP437 bytes; escape sequences pass unchanged (they are ASCII).
  void Write(std::string_view bytes);
  // Bytes sent as they are: the caller's line's protocol, a program's own output.
  void WriteAsIs(std::string_view bytes);
  // One screen cell's character: control bytes as their pictures on a UTF-8
  // terminal, as '?' on another (they must not act as controls there).
  void WriteCell(std::uint8_t ch);
  void Flush();
  bool Utf8() const { return utf8_; }
  int Descriptor() const { return fd_; }

 private:
  int fd_;
  bool utf8_;
  bool failed_ = false;
  std::string pending_;
  std::function<void()> onFailure_;
  const LineCodec* codec_ = nullptr;
  int stallMs_ = -1;
  std::function<void()> onStall_;
};

}  // namespace dv
