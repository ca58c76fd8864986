#pragma once
// Bytes for the operator's own terminal on a descriptor (standard output),
// translated from the PC character set to UTF-8 when the terminal wants that.
// Output is held until Flush, so one screen change costs one system call.
// When the standard streams are the caller's, the caller's line writes them
// instead (terminal/caller_line.h).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "terminal/line_codec.h"
#include "terminal/output_device.h"

namespace dv {

// The character set DARIVIDI_CHARSET names (CharsetNamed; unset: Auto).
LineCharset CharsetSetting();
// Whether standard output wants UTF-8: DARIVIDI_CHARSET=utf8 or cp437 decides;
// otherwise a terminal whose locale (LC_ALL, LC_CTYPE, LANG, first one set)
// names UTF-8.
bool WantsUtf8(int fd);

class ConsoleWriter final : public ScreenWriter {
 public:
  // `onFailure` runs once when a write fails for good (the reader is gone);
  // afterwards everything is dropped.
  ConsoleWriter(int fd, bool utf8, std::function<void()> onFailure);
  ConsoleWriter(const ConsoleWriter&) = delete;
  ConsoleWriter& operator=(const ConsoleWriter&) = delete;

  // CP437 bytes; escape sequences pass unchanged (they are ASCII).
  void Write(std::string_view bytes) override;
  // Bytes sent as they are: a program's own output.
  void WriteAsIs(std::string_view bytes);
  void WriteCell(std::uint8_t ch) override;
  void Flush() override;
  bool Utf8() const { return utf8_; }
  int Descriptor() const { return fd_; }

 private:
  int fd_;
  bool utf8_;
  bool failed_ = false;
  std::string pending_;
  std::function<void()> onFailure_;
};

}  // namespace dv
