/*
 * Copies the dictionary's words into groups by first letter and length, so that a search for
 * similar words looks only at likely ones. The constructor fills, sorts and thins the groups;
 * afterwards Group only reads them.
 */
#include "spell/stored_words.h"

#include <algorithm>

#include "spell/word_lookup.h"

namespace dv {

namespace {
// For "cat" this gives 99 * 33 + 3 = 3270. The cast keeps bytes above 127 from giving a negative
// index.
std::size_t Slot(char first, std::size_t length) {
  return std::size_t(static_cast<unsigned char>(first)) * (StoredWords::kMaxLength + 1) + length;
}
}  // namespace

StoredWords::StoredWords(WordFinder& dictionary) : groups_(256 * (kMaxLength + 1)) {
  dictionary.ForEachStoredWord([this](std::string_view word) {
    if (word.empty() || word.size() > kMaxLength) return;
    std::string lower = LowerAscii(word);
    std::uint32_t letters = LetterSet(lower);
    std::size_t slot = Slot(lower[0], lower.size());
    groups_[slot].push_back({std::move(lower), std::string(word), letters});
  });
  // An index slot of no words of its own may point at its neighbour's words:
  // each word is kept once.
  for (auto& group : groups_) {
    // Sorting brings equal spellings together, as std::unique drops only adjacent ones. "Paris"
    // and "paris" share a group but both stay.
    std::sort(group.begin(), group.end(), [](const Word& a, const Word& b) { return a.stored < b.stored; });
    group.erase(std::unique(group.begin(), group.end(),
                            [](const Word& a, const Word& b) { return a.stored == b.stored; }),
                group.end());
  }
}

std::uint32_t StoredWords::LetterSet(std::string_view lower) {
  std::uint32_t set = 0;
  for (char c : lower) {
    if (c >= 'a' && c <= 'z') set |= 1u << (c - 'a');
    if (c == '\'') set |= 1u << 26;
  }
  return set;
}

const std::vector<StoredWords::Word>& StoredWords::Group(char first, std::size_t length) const {
  static const std::vector<Word> kNone;
  if (length > kMaxLength) return kNone;
  return groups_[Slot(first, length)];
}

}  // namespace dv
