#include "spell/spell_checker.h"

#include <utility>

#include "spell/suggestions.h"
#include "spell/word_lists.h"
#include "spell/word_lookup.h"

namespace dv {

SpellChecker::SpellChecker(std::string dictDir, std::string personalList)
    : dictDir_(std::move(dictDir)), personalList_(std::move(personalList)) {}

std::optional<DictionaryError> SpellChecker::OpenDictionary(ReadSeam& seam) {
  return dictionary_.OpenDictionary(dictDir_, seam);
}

bool SpellChecker::IsKnownWord(std::string_view word) { return dv::IsKnownWord(dictionary_, word); }

std::vector<std::string> SpellChecker::SuggestReplacements(std::string_view word) {
  return dv::SuggestReplacements(dictionary_, word);
}

bool SpellChecker::NeedsAttention(std::string_view word) {
  return word.size() > 1 && !IsKnownWord(word) && !InPersonalList(word) && !InIgnoreList(word);
}

bool SpellChecker::InPersonalList(std::string_view word) const {
  return WordListContains(dictDir_, personalList_, word);
}

bool SpellChecker::InIgnoreList(std::string_view word) const {
  return WordListContains(dictDir_, kIgnoreListName, word);
}

int SpellChecker::AddToPersonalList(std::string_view word) {
  return AddToWordList(dictDir_, personalList_, word);
}

int SpellChecker::AddToIgnoreList(std::string_view word) {
  return AddToWordList(dictDir_, kIgnoreListName, word);
}

std::vector<std::string> DictionaryNotice(const DictionaryError& error, const std::string& dictDir,
                                          std::string_view string109, std::string_view string110,
                                          std::string_view string111) {
  return {std::string(string109) + " " + dictDir + error.fileName + ".", std::string(string110),
          std::string(string111)};
}

}  // namespace dv
