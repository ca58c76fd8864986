#include "spell/suggestions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/text.h"
#include "spell/close_variants.h"
#include "spell/closeness.h"
#include "spell/common_words.h"
#include "spell/word_lookup.h"

namespace dv {

namespace {

// Neighbours on the keyboard and look-alike vowels, a to z.
constexpr std::array<std::string_view, 26> kAlternatives = {
    "eiousy", "nv",   "xsvk",  "sfe",   "aiouwry", "dgpt",  "fh",   "gj",   "aeoujyl",
    "hki",    "jlc",  "ko",    "n",     "bm",      "aeiup", "olf",  "asw",  "edst",
    "adzce",  "ry",   "ioaey", "cb",    "qasde",   "czasd", "tugi", "asxc",
};

// The list being filled: appends known, new candidates until it is full.
class SuggestionList {
 public:
  explicit SuggestionList(WordFinder& dictionary) : dictionary_(dictionary) {}
  bool Full() const { return entries_.size() >= kMaxSuggestions; }
  void Offer(const std::string& candidate) {
    // The repeat test comes before the lookup, so a variant already listed costs no second
    // dictionary search. Repeats are common: taking either l out of "hello" gives "helo".
    if (Full() || std::find(entries_.begin(), entries_.end(), candidate) != entries_.end()) return;
    if (IsKnownWord(dictionary_, candidate)) entries_.push_back(candidate);
  }
  std::vector<std::string> Take() { return std::move(entries_); }

 private:
  WordFinder& dictionary_;
  std::vector<std::string> entries_;
};

void WrongLetter(std::string_view word, SuggestionList& list) {
  for (std::size_t i = 0; i < word.size() && !list.Full(); ++i) {
    // A capital or apostrophe has no alternatives, so this loop is empty for it. If the list fills
    // midway, Offer ignores the rest.
    for (char r : LetterAlternatives(word[i])) {
      std::string candidate(word);
      candidate[i] = r;
      list.Offer(candidate);
    }
  }
}

void ExtraCharacter(std::string_view word, SuggestionList& list) {
  for (std::size_t i = 0; i < word.size() && !list.Full(); ++i) {
    std::string candidate(word);
    candidate.erase(i, 1);
    list.Offer(candidate);
  }
}

void MissingLetter(std::string_view word, SuggestionList& list) {
  for (std::size_t i = 1; i < word.size() && !list.Full(); ++i) {
    for (char g : InsertLetters) {
      std::string candidate(word);
      candidate.insert(i, 1, g);
      list.Offer(candidate);
    }
  }
}

void SwappedNeighbours(std::string_view word, SuggestionList& list) {
  // Writing the bound as i + 1 keeps an empty word from wrapping below zero. "teh" gives "eth",
  // then "the".
  for (std::size_t i = 0; i + 1 < word.size() && !list.Full(); ++i) {
    std::string candidate(word);
    std::swap(candidate[i], candidate[i + 1]);
    list.Offer(candidate);
  }
}

constexpr int kCommon = 25;     // taken off the closeness of a common word
constexpr int kFarBehind = 250;  // a candidate this much behind the best is left out

// The candidate in the case of the typed word: all capitals for a word typed
// so, a capital first letter for one typed with it; a stored capital stays.
std::string InCaseOf(std::string_view typed, std::string candidate) {
  auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
  auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
  if (typed.empty() || candidate.empty() || !isUpper(typed[0])) return candidate;
  bool allCapitals = typed.size() > 1 && std::none_of(typed.begin(), typed.end(), isLower);
  for (std::size_t i = 0; i < (allCapitals ? candidate.size() : 1); ++i)
    candidate[i] = UpperChar(candidate[i]);
  return candidate;
}

}  // namespace

std::string_view LetterAlternatives(char letter) {
  if (letter < 'a' || letter > 'z') return {};
  return kAlternatives[letter - 'a'];
}

std::vector<std::string> SingleChanges(WordFinder& dictionary, std::string_view word) {
  SuggestionList list(dictionary);
  WrongLetter(word, list);
  ExtraCharacter(word, list);
  MissingLetter(word, list);
  SwappedNeighbours(word, list);
  return list.Take();
}

std::vector<std::string> SuggestReplacements(WordFinder& dictionary, std::string_view word,
                                             std::optional<StoredWords>& stored) {
  std::vector<ScoredWord> found;
  for (auto& c : SingleChanges(dictionary, word)) {
    std::string lower = LowerAscii(c);
    if (c.size() <= 2 && !IsShortWord(lower)) continue;
    // Known in small letters: shown in the typed word's case below ("eTh",
    // from swapping the T of "Teh", as "Eth").
    if (lower != c && IsKnownWord(dictionary, lower)) c = std::move(lower);
    found.push_back({Closeness(word, c), std::move(c)});
  }
  if (!stored) stored.emplace(dictionary);
  for (auto& c : CloseVariants(dictionary, *stored, word)) found.push_back(std::move(c));
  for (auto& c : TwoWordSplits(dictionary, word)) found.push_back(std::move(c));
  for (auto& c : found) {
    c.word = InCaseOf(word, c.word);
    if (IsCommonWord(LowerAscii(c.word))) c.score -= kCommon;
  }
  std::stable_sort(found.begin(), found.end(), [](const ScoredWord& a, const ScoredWord& b) { return a.score < b.score; });
  std::vector<std::string> ranked;
  for (auto& c : found) {
    if (ranked.size() >= kShownSuggestions || c.score > found.front().score + kFarBehind) break;
    if (c.word != word && std::find(ranked.begin(), ranked.end(), c.word) == ranked.end())
      ranked.push_back(std::move(c.word));
  }
  return ranked;
}

std::vector<std::string> SuggestReplacements(WordFinder& dictionary, std::string_view word) {
  // This list lives for one call only; callers with several words should pass their own to avoid
  // rebuilding it.
  std::optional<StoredWords> stored;
  return SuggestReplacements(dictionary, word, stored);
}

}  // namespace dv
