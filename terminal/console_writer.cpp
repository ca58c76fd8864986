/*
 * Gathers output in pending_, already encoded for the terminal, until Flush drains it to the
 * descriptor. WantsUtf8 consults the locale only when CharsetSetting gives Auto. After a failed
 * drain, later writes do nothing.
 */
#include "terminal/console_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "common/text.h"
#include "platform/console.h"
#include "terminal/cp437.h"
#include "terminal/line_output.h"

namespace dv {

namespace {
bool NamesUtf8(std::string_view s) {
  std::string u = Upper(s);
  return u.find("UTF-8") != std::string::npos || u.find("UTF8") != std::string::npos;
}
}  // namespace

LineCharset CharsetSetting() {
  const char* named = std::getenv("DARIVIDI_CHARSET");
  return CharsetNamed(named ? named : "");
}

bool WantsUtf8(int fd) {
  switch (CharsetSetting()) {
    case LineCharset::Utf8: return true;
    case LineCharset::Cp437: return false;
    case LineCharset::Auto: break;
  }
  // Under Auto, output to a file or pipe stays CP437 whatever the locale says.
  if (!IsTerminal(fd)) return false;
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset, but LC_ALL=C ends the search, so a UTF-8 LANG is not
    // reached.
    if (v && *v) return NamesUtf8(v);
  }
  return false;
}

ConsoleWriter::ConsoleWriter(int fd, bool utf8, std::function<void()> onFailure)
    : fd_(fd), utf8_(utf8), onFailure_(std::move(onFailure)) {}

void ConsoleWriter::Write(std::string_view bytes) {
  if (failed_) return;
  if (utf8_)
    pending_ += Cp437ToUtf8(bytes);
  else
    pending_.append(bytes);
}

void ConsoleWriter::WriteAsIs(std::string_view bytes) {
  if (!failed_) pending_.append(bytes);
}

void ConsoleWriter::WriteCell(std::uint8_t ch) {
  if (!failed_) pending_ += Cp437CellText(ch, utf8_);
}

void ConsoleWriter::Flush() {
  if (failed_ || pending_.empty()) return;
  if (DrainTo(fd_, pending_, DrainWait::ForRoom) == DrainResult::Done) return;
  failed_ = true;  // from now on everything is dropped
  pending_.clear();
  // With failed_ already set, anything the handler writes here is dropped and cannot start it
  // again.
  if (onFailure_) std::exchange(onFailure_, nullptr)();
}

}  // namespace dv
