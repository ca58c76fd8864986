/*
 * Judges whether a word is accepted, and walks a line word by word. Each separator becomes exactly
 * one space, so a column found in the split text is also the column in the original line. A caller
 * splits a line once, then passes each WordAt's NextColumn back to NextWord until it gets nullopt.
 */
#include "spell/word_lookup.h"

#include <algorithm>
#include <array>

namespace dv {

namespace {

// One ending: cut it off, then append `add`; `alsoWithE` adds a second
// candidate, the cut word followed by "e".
struct SuffixRule {
  std::string_view ending;
  std::string_view add;
  bool alsoWithE;
};

// The order matters: it is the order in which the candidates are looked up.
constexpr std::array<SuffixRule, 26> SuffixRules = {{
    {"ication", "y", false}, {"ications", "y", false}, {"ieth", "y", false},
    {"ied", "y", false},     {"iest", "y", false},     {"ier", "y", false},
    {"iers", "y", false},    {"ies", "y", false},      {"iness", "y", false},
    {"ion", "e", false},     {"ions", "e", false},     {"ly", "", false},
    {"en", "", false},       {"ens", "", false},       {"th", "", false},
    {"es", "", false},       {"s", "", false},         {"'s", "", false},
    {"ness", "", false},     {"ive", "", true},        {"ed", "", true},
    {"er", "", true},        {"ing", "", true},        {"est", "", true},
    {"ers", "", true},       {"ings", "", true},
}};

// Code 39, the apostrophe, falls between two ranges, so "don't" stays whole, while the hyphen (45)
// splits "well-known" in two.
bool IsDelimiter(unsigned char c) {
  return (c >= 1 && c <= 9) || c == 11 || c == 12 || (c >= 14 && c <= 26) ||
         (c >= 33 && c <= 38) || (c >= 40 && c <= 64) || (c >= 91 && c <= 96) ||
         (c >= 123 && c <= 126);
}

}  // namespace

std::vector<std::string> MakeStemCandidates(std::string_view word) {
  std::vector<std::string> candidates;
  for (const auto& rule : SuffixRules) {
    if (!word.ends_with(rule.ending)) continue;
    std::string_view base = word.substr(0, word.size() - rule.ending.size());
    // For "makings" the rule "s" gives "making", then "ings" gives "mak" and "make". A word that
    // is nothing but its ending leaves an empty base: "ing" gives "" and "e".
    candidates.push_back(std::string(base) + std::string(rule.add));
    if (rule.alsoWithE) candidates.push_back(std::string(base) + "e");
  }
  return candidates;
}

std::string LowerAscii(std::string_view word) {
  std::string lower(word);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return lower;
}

bool IsKnownWord(WordFinder& dictionary, std::string_view word) {
  if (word.size() <= 2) return true;
  if (dictionary.FindInDictionary(word)) return true;
  std::string lower = LowerAscii(word);
  if (lower != word && dictionary.FindInDictionary(lower)) return true;
  // The table's endings are lower case, hence the lower-cased word. With only "Paris" stored,
  // "Paris's" fails: its stems are "paris'" and "paris".
  for (const auto& base : MakeStemCandidates(lower))
    if (dictionary.FindInDictionary(base)) return true;
  return false;
}

std::string SplitWords(std::string_view lineText) {
  std::string out(lineText);
  for (char& c : out)
    if (IsDelimiter(static_cast<unsigned char>(c))) c = ' ';
  return out;
}

std::optional<WordAt> NextWord(std::string_view splitText, int fromColumn) {
  std::size_t start = fromColumn < 1 ? 0 : std::size_t(fromColumn - 1);
  // After the last word NextColumn lies beyond the text: for "a cat" it is 7, index 6, which is
  // cut to 5 and finds nothing.
  start = splitText.find_first_not_of(' ', std::min(start, splitText.size()));
  if (start == std::string_view::npos) return std::nullopt;
  std::size_t end = splitText.find(' ', start);
  if (end == std::string_view::npos) end = splitText.size();
  return WordAt{int(start + 1), std::string(splitText.substr(start, end - start))};
}

}  // namespace dv
