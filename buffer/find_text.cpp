/*
 * Searches the message downwards, one line at a time, so a match cannot span two lines. FindText
 * prepares the pattern once and each line in the same way, then compares plain bytes.
 */
#include "buffer/find_text.h"

#include <algorithm>

#include "common/text.h"

namespace dv {

namespace {
bool IgnoresCase(std::string_view options) {
  return options.find('U') != std::string_view::npos || options.find('u') != std::string_view::npos;
}
}  // namespace

std::string PreparedPattern(std::string_view pattern, std::string_view options) {
  return IgnoresCase(options) ? UpperTrim(pattern) : std::string(pattern);
}

bool FindText(const MessageBuffer& b, int& col, int& line, std::string_view pattern,
              std::string_view options) {
  const bool upper = IgnoresCase(options);
  const std::string wanted = PreparedPattern(pattern, options);
  // Under U a pattern of blanks alone is trimmed to nothing and ends here too.
  if (wanted.empty()) return false;
  for (int i = std::max(line, 1); i < b.MaxLines(); ++i) {
    std::string_view raw = b.Line(i).Text();
    std::string s = upper ? UpperTrim(raw) : std::string(raw);
    // A 1-based column used as a 0-based offset points just after itself: col 3 starts at column
    // 4, so repeating a search moves past the last match.
    std::size_t from = i == line && col > 0 ? std::size_t(col) : 0;
    if (from >= s.size()) continue;
    std::size_t at = s.find(wanted, from);
    if (at == std::string::npos) continue;
    col = int(at) + 1;
    line = i;
    return true;
  }
  return false;
}

}  // namespace dv
