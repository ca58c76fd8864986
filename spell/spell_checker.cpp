/*
 * Answers the spell-check pass by combining the dictionary with two word lists, the personal one
 * and the run's ignore list. OpenDictionary comes first; the lists and the stored words for
 * suggestions are loaded only when needed and then kept. Additions go to disk first and then to
 * the copy in memory.
 */
#include "spell/spell_checker.h"

#include <utility>

#include "platform/run_files.h"
#include "spell/suggestions.h"
#include "spell/word_lookup.h"

namespace dv {

// The fallback for listDir_ reads the member dictDir_, since the parameter has been moved from by
// then. This needs dictDir_ to stay declared before listDir_.
SpellChecker::SpellChecker(std::string dictDir, std::string personalList, std::string ignoreDir,
                           std::string listDir)
    : dictDir_(std::move(dictDir)),
      ignoreDir_(std::move(ignoreDir)),
      listDir_(listDir.empty() ? dictDir_ : std::move(listDir)),
      personalList_(std::move(personalList)) {}

const std::string& SpellChecker::DirOf(std::string_view listName) const {
  return listName == kIgnoreListName ? ignoreDir_ : listDir_;
}

std::string SpellChecker::ListPath(std::string_view listName) const {
  return WordListPath(DirOf(listName), listName);
}

std::optional<DictionaryError> SpellChecker::OpenDictionary(ReadSeam& seam) {
  // These words were gathered from the dictionary opened before, so the next suggestion must
  // gather them anew.
  storedWords_.reset();
  if (auto error = dictionary_.OpenDictionary(dictDir_, seam)) return error;
  if (auto damage = dictionary_.FindDamage()) {
    dictionary_ = Dictionary();  // finds nothing
    return damage;
  }
  return std::nullopt;
}

bool SpellChecker::IsKnownWord(std::string_view word) { return dv::IsKnownWord(dictionary_, word); }

std::vector<std::string> SpellChecker::SuggestReplacements(std::string_view word) {
  return dv::SuggestReplacements(dictionary_, word, storedWords_);
}

bool SpellChecker::NeedsAttention(std::string_view word) {
  // The dictionary is asked first, so the list files are not read until it rejects a word.
  return word.size() > 1 && !IsKnownWord(word) && !InPersonalList(word) && !InIgnoreList(word);
}

WordList& SpellChecker::Loaded(std::optional<WordList>& list, std::string_view listName) {
  if (!list) list.emplace(DirOf(listName), listName);
  return *list;
}

int SpellChecker::Add(std::optional<WordList>& list, std::string_view listName,
                      std::string_view word) {
  int err = AddToWordList(DirOf(listName), listName, word);
  if (err == 0 && listName == kIgnoreListName) KeepRunFile(ListPath(listName));
  // A list not loaded yet needs no update: its first lookup reads the file, which already holds
  // the word. After a failed write the copy in memory stays unchanged too.
  if (err == 0 && list) list->Add(word);
  return err;
}

bool SpellChecker::InPersonalList(std::string_view word) {
  return Loaded(personalWords_, personalList_).Contains(word);
}

bool SpellChecker::InIgnoreList(std::string_view word) {
  return Loaded(ignoredWords_, kIgnoreListName).Contains(word);
}

int SpellChecker::AddToPersonalList(std::string_view word) {
  return Add(personalWords_, personalList_, word);
}

int SpellChecker::AddToIgnoreList(std::string_view word) {
  return Add(ignoredWords_, kIgnoreListName, word);
}

std::vector<std::string> DictionaryNotice(const DictionaryError& error, const std::string& dictDir,
                                          std::string_view string109, std::string_view string110,
                                          std::string_view string111) {
  return {std::string(string109) + " " + dictDir + error.fileName + ".", std::string(string110),
          std::string(string111)};
}

}  // namespace dv
