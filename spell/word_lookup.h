#pragma once
// Whether a word counts as correctly spelled, and how a line is cut into words.
//
// A word of 2 characters or fewer is always known. Otherwise it is looked up
// as written, then with A-Z turned into a-z, then as each base form the
// suffix rules make from the lower-cased word (one level deep: base forms are
// never stripped again), where the ending's spelling rule holds. So a word
// stored in lower case matches any capitalisation, and a word stored with
// capitals only that spelling.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spell/dictionary_format.h"
#include "spell/word_finder.h"

namespace dv {

// Base forms of `word` by the fixed table of English endings, in rule order;
// every rule whose ending the word has adds its candidates (at most four rules
// apply to one word).
std::vector<std::string> MakeStemCandidates(std::string_view word);

// A stored base form a word was made from, and the family of its ending.
struct Stem {
  std::string base;
  EndingFamily family;
};

// The first base form of `lower` (small letters) that is stored, whose
// spelling holds (the word is how English spells base + ending: no doubling
// missed, "runing"; no e kept before a vowel, "defineed"; no y kept before
// -ed, "tryed"; -es only after s, x, z, ch, sh or o, "valuees") and, in a dictionary whose entries name the endings they
// take, that takes this ending (any ending when `anyFamily`: what the builder
// asks before it marks one). Every word takes -'s: a name the list holds
// has its possessive.
std::optional<Stem> FindStem(WordFinder& dictionary, std::string_view lower, bool anyFamily);

// Known: two characters or fewer, stored as written or in small letters, or
// a stored base form with an ending it takes, spelled by the ending's rule.
bool IsKnownWord(WordFinder& dictionary, std::string_view word);

// A-Z to a-z; nothing else changes.
std::string LowerAscii(std::string_view word);

// The line with every word-separating character turned into a space: control
// characters other than 0, 10, 13 and 27 to 31, the digits and all printable
// punctuation except the apostrophe. Letters, the apostrophe and bytes 127 to
// 255 stay part of words. Numbers thus vanish: "42nd" leaves the word "nd".
std::string SplitWords(std::string_view lineText);

struct WordAt {
  int column;        // 1-based column of the word's first character
  std::string word;  // the characters up to the next space or the end

  // Where the search for the following word starts: past the word and the one
  // space after it.
  int NextColumn() const { return column + int(word.size()) + 1; }
};

// The first word at or after `fromColumn` (1-based) of a text that went
// through SplitWords; nullopt when only spaces remain.
std::optional<WordAt> NextWord(std::string_view splitText, int fromColumn);

}  // namespace dv
