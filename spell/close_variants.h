#pragma once
// Candidates beyond the four single changes, for a word they found too few
// suggestions for:
//   - the stored words at most two changes away (a letter inserted, removed
//     or replaced, or two neighbours swapped: the optimal string alignment
//     distance), looked for among the words that begin with the word's first
//     letter, with its second (the first two swapped), or with a letter of
//     the same sound (c, k, s; f, p for ph), of a length within two of it;
//   - the same for the word without an English ending it has ("definatly"
//     without "ly"), each stored word found given the ending back, when the
//     lookup rules know the result ("definitely");
//   - an apostrophe put in ("thats", "that's"), and the sound-alike
//     spellings of Closeness tried for one another ("thanx", "thanks").
// Only known words of more than two characters count, each once, with its
// Closeness (a word given an ending back a little farther), in no order.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "spell/stored_words.h"

namespace dv {

struct ScoredWord {
  int score;  // smaller is likelier meant
  std::string word;
};

std::vector<ScoredWord> CloseVariants(WordFinder& dictionary, const StoredWords& stored, std::string_view word);

// The word cut into two words ("alot": "a lot", "infact": "in fact"): parts
// of one or two letters only when they are such words, longer ones when
// known; closer when the parts are common words.
std::vector<ScoredWord> TwoWordSplits(WordFinder& dictionary, std::string_view word);

// Whether b is at most two changes from a (both in small letters).
bool WithinTwoChanges(std::string_view a, std::string_view b);

}  // namespace dv
