#pragma once
// Small fixed tables of English the suggestions lean on: the words of one or
// two letters that are words (the lookup rules accept every string that short,
// so a suggestion of that length must be one of these), and the few hundred
// words writers use most, which a suggestion is more likely to mean.
#include <string_view>

namespace dv {

// `lower` in small letters.
bool IsShortWord(std::string_view lower);
bool IsCommonWord(std::string_view lower);

}  // namespace dv
