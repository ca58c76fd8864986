#pragma once
// Finding a text in the message, line by line on the characters of each line
// (colours never take part in a match).
#include <string>
#include <string_view>

#include "buffer/message_buffer.h"

namespace dv {

// What the search dialogues remember for the whole run. The patterns are in
// the stored line form (colour codes embedded); every search dialogue sets
// the options to "U".
struct SearchState {
  std::string SearchPattern;   // at most 81 characters
  std::string ReplacePattern;  // at most 81 characters, colour codes allowed
  std::string SearchOptions;   // option letters, at most 4
};

// The first occurrence of pattern at or after (col + 1, line), scanning lines
// line, line + 1, ... up to MaxLines - 1 (line MaxLines is never examined).
// On the starting line only a match that begins after column col counts, so a
// col of 0 or less admits the whole line. Found: col and line are set to the
// match (col its first column) and the result is true; otherwise both stay.
// Option U: letter case is ignored and trailing blanks of the pattern are
// dropped. An empty pattern never occurs.
bool FindText(const MessageBuffer& b, int& col, int& line, std::string_view pattern,
              std::string_view options);

// The pattern as FindText matches it: upper-cased and right-trimmed under U.
std::string PreparedPattern(std::string_view pattern, std::string_view options);

}  // namespace dv
