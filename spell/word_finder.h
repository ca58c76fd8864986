#pragma once
// What the lookup rules need of a dictionary: whether one exact word (case
// counts) is stored. The dictionary on disk answers it, and so does the
// dictionary builder's store of the words it has placed so far, which is how
// the builder knows which words the editor will accept without storing them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace dv {

class WordFinder {
 public:
  virtual ~WordFinder() = default;
  virtual bool FindInDictionary(std::string_view word) = 0;
  // The flag word of the exact word's entry without the last-entry bit
  // (dictionary_format.h: bit 14 and the ending families), or nullopt when it
  // is not stored. A finder
  // that keeps no flags answers 0: every ending whose spelling rule holds.
  virtual std::optional<std::uint16_t> FindEntry(std::string_view word) {
    return FindInDictionary(word) ? std::optional<std::uint16_t>(0) : std::nullopt;
  }
  // Every stored word once, in no particular order (for suggestions that
  // look through the whole dictionary); a finder that cannot list its words
  // lists none.
  virtual void ForEachStoredWord(const std::function<void(std::string_view)>& each) { (void)each; }
};

}  // namespace dv
