#pragma once
// Replacement suggestions for a misspelled word, likeliest first.
//
// The candidates: every variant made by one change of four kinds that
// IsKnownWord accepts (SingleChanges):
//   1. a small letter replaced by one of its fixed alternatives (capitals,
//      the apostrophe and other characters are never replaced);
//   2. one character removed;
//   3. one letter inserted between two characters (never at either end);
//   4. two neighbouring characters swapped;
// then the stored words up to two changes away, with an ending given back, an
// apostrophe put in or a sound-alike spelling (CloseVariants), and the word
// cut into two (TwoWordSplits). A candidate of one or two letters must be such
// a word ("eh" is, "th" is not).
// They are ranked by Closeness (the slips writers make most cost least, a
// changed first letter costs more), common words a little ahead; ties keep
// the order above. Each is written in the case of the typed word ("Teh":
// "The"), listed once, and the list holds at most kShownSuggestions, without
// the ones far behind the best.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spell/stored_words.h"
#include "spell/word_finder.h"

namespace dv {

inline constexpr std::size_t kMaxSuggestions = 100;
// What the spell-check page has room for at 25 rows: two columns of 15.
inline constexpr std::size_t kShownSuggestions = 30;

// The letters tried in place of each small letter, in order ("" for others).
std::string_view LetterAlternatives(char letter);

// The letters tried as a missing letter, in order.
inline constexpr std::string_view InsertLetters = "wertyuioplkhgfdsacbnm";

// The candidates of the four single changes in the order they are made, each
// once, at most kMaxSuggestions.
std::vector<std::string> SingleChanges(WordFinder& dictionary, std::string_view word);

// Entries are whole words; a screen that gives each one a fixed width cuts
// only what it shows.
// `stored` is made from the dictionary the first time a word needs it, and
// kept by the caller for the words after it.
std::vector<std::string> SuggestReplacements(WordFinder& dictionary, std::string_view word,
                                             std::optional<StoredWords>& stored);
std::vector<std::string> SuggestReplacements(WordFinder& dictionary, std::string_view word);

}  // namespace dv
