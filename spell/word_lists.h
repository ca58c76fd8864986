#pragma once
// The plain-text word lists beside the dictionary: DOS text files
// dictDir + name + ".DIC", one word per line as typed. Membership ignores case
// and trailing blanks; a missing or unreadable list is empty, and adding to a
// missing list creates it.
#include <string>
#include <string_view>
#include <unordered_set>

namespace dv {

inline constexpr std::string_view kSharedListName = "TEMP";
inline constexpr std::string_view kIgnoreListName = "IGNORE";

// "U" and the user number, cut to 8 characters, when every caller keeps a list
// of their own (the PERSONALDICT setting); else the shared list "TEMP".
std::string PersonalListName(bool personalDict, long userNumber);

std::string WordListPath(const std::string& dictDir, std::string_view listName);

// A list read once, for the many words of a spell-check pass: the words as
// compared (upper case, trailing blanks removed).
class WordList {
 public:
  WordList(const std::string& dictDir, std::string_view listName);
  bool Contains(std::string_view word) const;
  // Takes in a word just added to the file, so that it need not be read again.
  void Add(std::string_view word);

 private:
  std::unordered_set<std::string> words_;
};

bool WordListContains(const std::string& dictDir, std::string_view listName,
                      std::string_view word);

// Appends the word and CR LF. Returns 0 or the errno of the failed open or
// write (the caller ends the program with the platform's write error).
int AddToWordList(const std::string& dictDir, std::string_view listName, std::string_view word);

// Removes the list (the ignore list when the editor ends); a missing list is fine.
void DeleteWordList(const std::string& dictDir, std::string_view listName);

}  // namespace dv
