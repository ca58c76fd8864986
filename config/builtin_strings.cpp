#include "config/builtin_strings.h"

#include <algorithm>
#include <array>

#include "config/string_file.h"

namespace dv {

namespace {

const std::string& BuiltInIndex() {
  static const std::string index = BuildStringIndex(BuiltInStringFile()).value_or(std::string());
  return index;
}

// Prompts that wait for an answer and notices that say why a run ends or why
// a command did nothing. Command names, headings and explanation lines may be
// emptied on purpose and stay as the operator left them.
constexpr std::array<std::uint16_t, 22> kMustBeSeen = {
    82, 93, 97, 98, 101, 112, 114, 117, 119, 120, 121, 124, 130, 131, 132, 134, 135, 142, 143, 144, 145, 146,
};

}  // namespace

std::uint16_t BuiltInStringCount() { return std::uint16_t(BuiltInIndex().size() / kIndexRecordSize); }

std::optional<std::string> BuiltInString(std::uint16_t n) {
  return LookupString(BuiltInIndex(), BuiltInStringFile(), n);
}

bool MustBeSeen(std::uint16_t n) {
  return n >= kFirstAddedString || std::find(kMustBeSeen.begin(), kMustBeSeen.end(), n) != kMustBeSeen.end();
}

}  // namespace dv
