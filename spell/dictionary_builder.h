#pragma once
// Builds HASH and DARIVIDI.DIC from a word list (one word per line, any case,
// duplicates allowed).
//
// Words are taken shortest first, all-small-letter spellings before
// capitalised ones of the same length, and a word is stored only when the
// lookup rules do not already accept it from the words stored before it (by
// being two characters or fewer, by case folding, or by one suffix rule whose
// spelling holds; the base form's entry is then marked as taking that
// family of endings, and only the endings so marked are taken). Every
// listed word is therefore known to the editor, except those left out, which
// the report names with the reason. Each stored word is spelled with the
// fewest tokens; no bucket exceeds kBucketBytes; every bucket without words
// points at one shared empty entry carrying the last-entry mark.
#include <string>
#include <vector>

namespace dv {

struct LeftOutWord {
  std::string word;
  std::string reason;
};

struct BuildReport {
  long wordsRead = 0;          // non-empty lines of the list
  long distinctWords = 0;      // different spellings among them (case counts)
  long stored = 0;             // entries written
  long knownWithoutEntry = 0;  // accepted without an entry of their own
  std::vector<LeftOutWord> leftOut;
};

struct BuiltDictionary {
  std::string hashFile;  // exactly kHashFileSize bytes
  std::string wordFile;
  BuildReport report;
};

BuiltDictionary BuildDictionary(const std::vector<std::string>& lines);

// Writes both files into `dir` (ending with "/"), each replaced whole.
// Returns 0 or the errno of the failure.
int WriteDictionary(const std::string& dir, const BuiltDictionary& built);

}  // namespace dv
