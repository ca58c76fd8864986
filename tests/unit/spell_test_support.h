#pragma once
// Helpers shared by the spell checker's tests: a scratch directory removed
// afterwards, whole-file writes, and a word finder over a fixed set of words.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "spell/word_finder.h"

namespace dv::test {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dv-spell-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data()) ? tmpl + "/" : "";
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // Ends with "/".
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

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
  int lookups = 0;

 private:
  std::set<std::string, std::less<>> words_;
};

}  // namespace dv::test
