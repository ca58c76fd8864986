#include "terminal/console_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "common/text.h"
#include "platform/console.h"
#include "terminal/cp437.h"
#include "terminal/line_codec.h"
#include "terminal/line_output.h"

namespace dv {

namespace {
bool NamesUtf8(std::string_view s) {
  std::string u = Upper(s);
  return u.find("UTF-8") != std::string::npos || u.find("UTF8") != std::string::npos;
}
}  // namespace

bool WantsUtf8(int fd) {
  if (const char* cs = std::getenv("DARIVIDI_CHARSET"); cs && *cs) {
    if (EqualsNoCase(cs, "utf8") || EqualsNoCase(cs, "utf-8")) return true;
    if (EqualsNoCase(cs, "cp437")) return false;
  }
  if (!IsTerminal(fd)) return false;
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) return NamesUtf8(v);
  }
  return false;
}

ConsoleWriter::ConsoleWriter(int fd, bool utf8, std::function<void()> onFailure)
    : fd_(fd), utf8_(utf8), onFailure_(std::move(onFailure)) {}

void ConsoleWriter::SetCallerLine(const LineCodec* codec, int stallMs, std::function<void()> onStall) {
  codec_ = codec;
  stallMs_ = stallMs;
  onStall_ = std::move(onStall);
}

void ConsoleWriter::Write(std::string_view bytes) {
  if (failed_) return;
  std::string shown;
  if (utf8_) {
    shown = Cp437ToUtf8(bytes);
    bytes = shown;
  }
  if (codec_)
    pending_ += codec_->Encode(bytes);
  else
    pending_.append(bytes);
}

void ConsoleWriter::WriteAsIs(std::string_view bytes) {
  if (!failed_) pending_.append(bytes);
}

void ConsoleWriter::WriteCell(std::uint8_t ch) {
  if (failed_) return;
  if (utf8_)
    pending_ += Cp437CellGlyph(ch);
  else
    pending_ += (ch < 32 || ch == 127) ? '?' : char(ch);
}

void ConsoleWriter::Flush() {
  if (failed_ || pending_.empty()) return;
  DrainResult r = DrainTo(fd_, pending_, stallMs_);
  if (r == DrainResult::Done) return;
  failed_ = true;  // from now on everything is dropped
  pending_.clear();
  std::function<void()>& handler = r == DrainResult::Stalled ? onStall_ : onFailure_;
  if (handler) std::exchange(handler, nullptr)();
}

}  // namespace dv
