#pragma once
// Helpers shared by the spell checker's tests: whole-file writes and a word
// finder over a fixed set of words (the scratch directory is temp_dir.h's).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "spell/word_finder.h"
#include "temp_dir.h"

namespace dv::test {

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Knows exactly the given words and counts the questions it was asked.
class SetFinder : public WordFinder {
 public:
  explicit SetFinder(std::set<std::string, std::less<>> words) : words_(std::move(words)) {}
  bool FindInDictionary(std::string_view word) override {
    ++lookups;
    return words_.count(word) > 0;
  }
  void ForEachStoredWord(const std::function<void(std::string_view)>& each) override {
    for (const auto& w : words_) each(w);
  }
  int lookups = 0;

 private:
  std::set<std::string, std::less<>> words_;
};

}  // namespace dv::test
