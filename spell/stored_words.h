#pragma once
// The dictionary's stored words in memory, for the suggestions that look
// through it: in small letters, grouped by first letter and length, each with
// its spelling as stored (a name keeps its capital). Made once per spell
// check, when the first word needs it (about 50,000 words, a few ms).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "spell/word_finder.h"

namespace dv {

class StoredWords {
 public:
  struct Word {
    std::string lower;       // A-Z as a-z
    std::string stored;      // as the dictionary spells it
    std::uint32_t letters;   // LetterSet(lower)
  };

  // Longer words are never grouped (nor suggested by a look through the list).
  static constexpr std::size_t kMaxLength = 32;

  explicit StoredWords(WordFinder& dictionary);

  // Bit n set when the word holds the letter 'a' + n (the apostrophe is bit 26).
  static std::uint32_t LetterSet(std::string_view lower);

  // The words beginning with `first` (a small letter or any other byte) of
  // `length` characters.
  const std::vector<Word>& Group(char first, std::size_t length) const;

 private:
  std::vector<std::vector<Word>> groups_;  // [first byte * (kMaxLength + 1) + length]
};

}  // namespace dv
