#pragma once
// The 256 letter groups a dictionary entry is spelled with: single characters
// (the apostrophe, both cases of the letters, a little punctuation) and the
// frequent English groups of two to four small letters. A stored word is the
// concatenation of its entry's token strings.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// Entry n is token n; every entry holds 1 to 4 characters. Two tokens (129 and
// 205) spell the same "ran".
extern const std::array<std::string_view, 256> TokenTable;

std::string DecodeEntry(std::span<const std::uint8_t> tokens);

// A shortest token sequence spelling `word`; nullopt when some character of it
// is in no token or the word needs more than 255 tokens.
std::optional<std::vector<std::uint8_t>> EncodeFewestTokens(std::string_view word);

}  // namespace dv
