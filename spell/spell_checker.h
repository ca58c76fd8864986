#pragma once
// Everything the spell-check pass asks of the spell checker, for one caller:
// the dictionary in DictDir, the caller's personal list beside it, and the
// ignore list of this run (IGNORE.DIC) in the node's own directory, so that
// nodes sharing a home keep theirs apart. One object per pass;
// OpenDictionary starts each pass.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spell/dictionary.h"
#include "spell/stored_words.h"
#include "spell/word_lists.h"

namespace dv {

class SpellChecker {
 public:
  // dictDir and ignoreDir end with "/" (ignoreDir absolute: the ignore list
  // is removed on every way out); personalList is a list name (PersonalListName);
  // listDir, where the personal and shared lists lie (the nodes write them),
  // ends with "/" too, and is dictDir when empty.
  SpellChecker(std::string dictDir, std::string personalList, std::string ignoreDir, std::string listDir = {});

  // Reads the index and the word file and checks that every bucket of it
  // ends as the builder writes it. The editor shows an error on the status
  // line and leaves the spell checker; the run goes on.
  std::optional<DictionaryError> OpenDictionary(ReadSeam& seam = ReadSeam::Real());

  bool IsKnownWord(std::string_view word);
  std::vector<std::string> SuggestReplacements(std::string_view word);

  // The pass's question for one word: longer than one character, rejected by
  // the dictionary, and in neither the personal nor the ignore list.
  bool NeedsAttention(std::string_view word);

  // The lists are read when first asked about, then kept with the words
  // this checker adds to them.
  bool InPersonalList(std::string_view word);
  bool InIgnoreList(std::string_view word);
  // 0 or the errno of the failed write (the platform's write error).
  int AddToPersonalList(std::string_view word);
  int AddToIgnoreList(std::string_view word);

  // errno of a failed bucket read during the pass, 0 when none failed.
  int ReadFailure() const { return dictionary_.ReadFailure(); }

  const std::string& DictDir() const { return dictDir_; }
  // Where the list of that name lies.
  std::string ListPath(std::string_view listName) const;
  const std::string& PersonalList() const { return personalList_; }
  Dictionary& Words() { return dictionary_; }

 private:
  const std::string& DirOf(std::string_view listName) const;
  WordList& Loaded(std::optional<WordList>& list, std::string_view listName);
  int Add(std::optional<WordList>& list, std::string_view listName, std::string_view word);

  std::string dictDir_;
  std::string ignoreDir_;
  std::string listDir_;
  std::string personalList_;
  Dictionary dictionary_;
  std::optional<StoredWords> storedWords_;  // made when a suggestion first needs them
  std::optional<WordList> personalWords_;
  std::optional<WordList> ignoredWords_;
};

// The notice for a dictionary file that cannot be opened, one text per line:
// string 109, a space, DictDir, the file name and a full stop; then strings
// 110 and 111.
std::vector<std::string> DictionaryNotice(const DictionaryError& error, const std::string& dictDir,
                                          std::string_view string109, std::string_view string110,
                                          std::string_view string111);


}  // namespace dv
