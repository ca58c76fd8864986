#pragma once
// What the lookup rules need of a dictionary: whether one exact word (case
// counts) is stored. The dictionary on disk answers it, and so does the
// dictionary builder's store of the words it has placed so far, which is how
// the builder knows which words the editor will accept without storing them.
#include <string_view>

namespace dv {

class WordFinder {
 public:
  virtual ~WordFinder() = default;
  virtual bool FindInDictionary(std::string_view word) = 0;
};

}  // namespace dv
