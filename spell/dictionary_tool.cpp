/*
 * Turns the command line into one of two jobs, building a dictionary from a word list or trying an
 * existing one on a text, and into an exit code. A build runs the lines through BuildDictionary,
 * writes the files and then prints the counts. A check opens the directory through SpellChecker
 * and hands it the words one at a time. Results go to out, failures and usage to err.
 */
#include "spell/dictionary_tool.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/files.h"
#include "spell/dictionary_builder.h"
#include "spell/spell_checker.h"
#include "spell/word_lists.h"
#include "spell/word_lookup.h"

namespace dv {

namespace {

constexpr int kDone = 0, kFailed = 1, kUsage = 2;

// File names are joined to the result by plain concatenation, so the slash must be there: "dict"
// becomes "dict/", and "dict/" stays as it is.
std::string AsDirectory(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

void Usage(std::ostream& err) {
  err << "usage: darividi-dict WORDLIST DIR [--left-out FILE]\n"
         "       darividi-dict --check DIR [FILE]\n"
         "       darividi-dict --suggest DIR [FILE]\n";
}

// An empty path stands for the stream, which is read to its end before it is split.
std::optional<std::vector<std::string>> ReadLines(const std::string& path, std::istream& in) {
  if (!path.empty()) return ReadTextFile(path);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return SplitTextLines(bytes);
}

void ListLeftOut(const BuildReport& report, std::ostream& out) {
  for (const auto& w : report.leftOut) out << w.word << ": " << w.reason << "\n";
}

int Build(const std::string& listPath, const std::string& dir, const std::string& leftOutPath,
          std::istream& in, std::ostream& out, std::ostream& err) {
  auto lines = ReadLines(listPath, in);
  if (!lines) {
    err << "darividi-dict: cannot read " << listPath << "\n";
    return kFailed;
  }
  BuiltDictionary built = BuildDictionary(*lines);
  const BuildReport& r = built.report;
  // Words accepted without an entry count too: a list of only "a" and "I" stores nothing and still
  // gives a dictionary. Stopping here, before anything is written, leaves a dictionary already in
  // DIR as it was.
  if (r.stored + r.knownWithoutEntry == 0) {
    err << "darividi-dict: " << listPath << " holds no word that can be stored\n";
    ListLeftOut(r, err);
    return kFailed;
  }
  ::mkdir(dir.c_str(), 0777);
  if (int e = WriteDictionary(dir, built)) {
    err << "darividi-dict: cannot write the dictionary in " << dir << ": " << std::strerror(e) << "\n";
    return kFailed;
  }
  out << "Read " << r.wordsRead << " words (" << r.distinctWords << " different).\n"
      << "Stored " << r.stored << " words; " << r.knownWithoutEntry
      << " more are known without an entry of their own.\n";
  if (!r.leftOut.empty() && !leftOutPath.empty()) {
    std::ostringstream text;
    ListLeftOut(r, text);
    // The dictionary is already in place by now, so kFailed from here does not mean that its files
    // are missing.
    if (int e = ReplaceFile(leftOutPath, text.str())) {
      err << "darividi-dict: cannot write " << leftOutPath << ": " << std::strerror(e) << "\n";
      return kFailed;
    }
    out << "Left out " << r.leftOut.size() << " words, listed in " << leftOutPath << ".\n";
  } else if (!r.leftOut.empty()) {
    out << "Left out " << r.leftOut.size() << " words:\n";
    ListLeftOut(r, out);
  }
  out << kHashFileName << ": " << built.hashFile.size() << " bytes; " << kWordFileName << ": "
      << built.wordFile.size() << " bytes; in " << dir << "\n";
  return kDone;
}

// Opens the dictionary for --check and --suggest; false after reporting why not.
bool Open(SpellChecker& checker, std::ostream& err) {
  auto error = checker.OpenDictionary();
  if (!error) return true;
  err << "darividi-dict: cannot read " << checker.DictDir() << error->fileName << ": "
      << (error->kind == DictionaryError::Kind::Damaged ? "the file is damaged" : std::strerror(error->err))
      << "\n";
  return false;
}

// Each word of the text as the spell-check pass cuts it, to `each`.
template <class Each>
void ForEachWord(const std::vector<std::string>& lines, Each&& each) {
  for (const auto& line : lines) {
    std::string split = SplitWords(line);
    // Columns count from 1; the search goes on from the column the last word gives, until no word
    // is left.
    for (auto w = NextWord(split, 1); w; w = NextWord(split, w->NextColumn())) each(w->word);
  }
}

int Check(const std::string& dir, const std::string& textPath, bool suggest, std::istream& in,
          std::ostream& out, std::ostream& err) {
  // The shared list takes the place of a personal list, and DIR serves for the ignore list too, so
  // --check is silent about words in either.
  SpellChecker checker(dir, std::string(kSharedListName), dir);
  if (!Open(checker, err)) return kFailed;
  auto lines = ReadLines(textPath, in);
  if (!lines) {
    err << "darividi-dict: cannot read " << textPath << "\n";
    return kFailed;
  }
  ForEachWord(*lines, [&](const std::string& word) {
    if (!suggest) {
      if (checker.NeedsAttention(word)) out << word << "\n";  // the shared list counts as known
      return;
    }
    out << word << ":";
    const char* separator = " ";
    for (const auto& s : checker.SuggestReplacements(word)) {
      out << separator << s;
      separator = ", ";
    }
    out << "\n";
  });
  // A bucket that could not be read during the lookups shows only here, after the output is
  // printed, so the exit code tells whether that output can be relied on.
  return checker.ReadFailure() ? kFailed : kDone;
}

}  // namespace

int RunDictionaryTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                      std::ostream& err) {
  if (args.size() >= 2 && (args[0] == "--check" || args[0] == "--suggest") && args.size() <= 3)
    return Check(AsDirectory(args[1]), args.size() == 3 ? args[2] : "", args[0] == "--suggest",
                 in, out, err);
  // A first argument with a leading dash is not taken as a word list, so a mistyped "--chek DIR"
  // ends at the usage text.
  if (args.size() == 2 && args[0][0] != '-') return Build(args[0], AsDirectory(args[1]), "", in, out, err);
  if (args.size() == 4 && args[2] == "--left-out" && args[0][0] != '-')
    return Build(args[0], AsDirectory(args[1]), args[3], in, out, err);
  Usage(err);
  return kUsage;
}

}  // namespace dv
