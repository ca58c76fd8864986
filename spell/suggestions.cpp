/*
 * Builds replacements in two stages. Four generators make one-change variants and offer them to a
 * shared SuggestionList, which looks each up in the dictionary and keeps the new, known ones. Only
 * when that yields too few is the whole dictionary loaded as StoredWords and searched for closer
 * matches through CloseVariants, whose words are appended after the first ones.
 */
#include "spell/suggestions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "spell/close_variants.h"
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

}  // namespace

std::string_view LetterAlternatives(char letter) {
  if (letter < 'a' || letter > 'z') return {};
  return kAlternatives[letter - 'a'];
}

std::vector<std::string> SuggestReplacements(WordFinder& dictionary, std::string_view word,
                                             std::optional<StoredWords>& stored) {
  SuggestionList list(dictionary);
  WrongLetter(word, list);
  ExtraCharacter(word, list);
  MissingLetter(word, list);
  SwappedNeighbours(word, list);
  std::vector<std::string> entries = list.Take();
  if (entries.size() < kFewSuggestions) {
    if (!stored) stored.emplace(dictionary);
    // Fewer than kFewSuggestions entries are present here, so the unsigned subtraction cannot
    // wrap: 4 entries leave room for 26 more.
    for (auto& w : CloseVariants(dictionary, *stored, word, kShownSuggestions - entries.size(), entries))
      entries.push_back(std::move(w));
  }
  return entries;
}

std::vector<std::string> SuggestReplacements(WordFinder& dictionary, std::string_view word) {
  // This list lives for one call only; callers with several words should pass their own to avoid
  // rebuilding it.
  std::optional<StoredWords> stored;
  return SuggestReplacements(dictionary, word, stored);
}

}  // namespace dv
