#pragma once
// Reading values out of a drop file's lines, the same way for every format.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bbs/door_info.h"
#include "common/text.h"

namespace dv {

using DropLines = std::vector<std::string>;

// Line n counted from 1; empty beyond the end of the file.
inline std::string DropLine(const DropLines& lines, std::size_t n) {
  return n <= lines.size() ? lines[n - 1] : std::string();
}

// A number line. A blank line reads as 0 instead of passing on to the next
// line, so one empty value cannot shift every field after it.
inline long DropNumber(const DropLines& lines, std::size_t n) { return LeadingNumber(DropLine(lines, n)); }

// The 16-bit fields take the low bits, as the record files store them.
inline std::uint16_t Low16(long v) { return std::uint16_t(static_cast<unsigned long>(v) & 0xffff); }

// Levels beyond the byte's range mean "at least" or "none", not some other level.
inline std::uint8_t DropLevel(long v) { return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }

// Where a drop file keeps the caller's details: line numbers counted from 1.
struct CallerLines {
  std::size_t Number, Alias, Name, Level;
};

// The caller's number, alias, name and level read from those lines, each cut
// to its field.
inline DoorInfo CallerFrom(const DropLines& lines, CallerLines at) {
  DoorInfo d;
  d.UserNumber = Low16(DropNumber(lines, at.Number));
  d.UserAlias = Cut(DropLine(lines, at.Alias), kAliasCapacity);
  d.UserRealName = Cut(DropLine(lines, at.Name), kRealNameCapacity);
  d.SecurityLevel = DropLevel(DropNumber(lines, at.Level));
  return d;
}

}  // namespace dv
