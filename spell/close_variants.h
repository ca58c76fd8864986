#pragma once
// Candidates beyond the four single changes, for a word they found too few
// suggestions for:
//   - every single change with the whole alphabet: a small letter replaced,
//     a character removed, a letter inserted anywhere (the ends included),
//     two neighbours swapped, and one sound-alike spelling for another;
//   - two changes: one of those followed by one of the commonest slips
//     (a character removed, neighbours swapped, a letter doubled, a vowel
//     replaced by another or inserted), for words of up to
//     kMaxTwoChangeLength characters.
// Only known words of more than two characters count (the lookup rules know
// every shorter string); each is listed once and never when `already` holds
// it. Ranked by Closeness, ties in the order of finding.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "spell/word_finder.h"

namespace dv {

// Longer words make too many two-change candidates to try while the caller
// waits, and are seldom two changes away from a word they share no single
// change with.
inline constexpr std::size_t kMaxTwoChangeLength = 16;

std::vector<std::string> CloseVariants(WordFinder& dictionary, std::string_view word,
                                       std::size_t limit, const std::vector<std::string>& already);

}  // namespace dv
