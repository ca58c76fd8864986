#pragma once
// Replacement suggestions for a misspelled word: every variant made by one
// change of four kinds, in this order, that IsKnownWord accepts:
//   1. a small letter replaced by one of its fixed alternatives (capitals,
//      the apostrophe and other characters are never replaced);
//   2. one character removed;
//   3. one letter inserted between two characters (never at either end);
//   4. two neighbouring characters swapped.
// These come first, in order of generation, each word once (the first
// finding keeps its place), at most kMaxSuggestions entries. Variants of two
// characters or fewer are always "known", as the lookup rules say.
// When they make fewer than kFewSuggestions words, the stored words up to two
// changes away follow (CloseVariants), closest first, up to kShownSuggestions
// entries in all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spell/stored_words.h"
#include "spell/word_finder.h"

namespace dv {

inline constexpr std::size_t kMaxSuggestions = 100;
inline constexpr std::size_t kFewSuggestions = 5;
// What the spell-check page has room for: two columns of 15.
inline constexpr std::size_t kShownSuggestions = 30;

// The letters tried in place of each small letter, in order ("" for others).
std::string_view LetterAlternatives(char letter);

// The letters tried as a missing letter, in order.
inline constexpr std::string_view InsertLetters = "wertyuioplkhgfdsacbnm";

// Entries are whole words; a screen that gives each one a fixed width cuts
// only what it shows.
// `stored` is made from the dictionary the first time a word needs it, and
// kept by the caller for the words after it.
std::vector<std::string> SuggestReplacements(WordFinder& dictionary, std::string_view word,
                                             std::optional<StoredWords>& stored);
std::vector<std::string> SuggestReplacements(WordFinder& dictionary, std::string_view word);

}  // namespace dv
