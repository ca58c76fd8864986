#include "spell/word_lookup.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace dv {

namespace {

// How a base form joins its ending: as it is, with a final e dropped
// ("make" + "ing"), or with a final y turned into i ("happy" + "er").
enum class Join : std::uint8_t { Plain, DropE, YToI };

// One ending: cut it off, then append `add` (the e or y the join took away);
// `alsoWithE` adds a second candidate, the cut word followed by "e".
struct SuffixRule {
  std::string_view ending;
  std::string_view add;
  bool alsoWithE;
  EndingFamily family;
};

using F = EndingFamily;
// The order matters: it is the order in which the candidates are looked up.
constexpr std::array<SuffixRule, 26> SuffixRules = {{
    {"ication", "y", false, F::Ication}, {"ications", "y", false, F::Ication}, {"ieth", "y", false, F::Th},
    {"ied", "y", false, F::Past},        {"iest", "y", false, F::Superlative}, {"ier", "y", false, F::Agent},
    {"iers", "y", false, F::Agents},     {"ies", "y", false, F::Plural},       {"iness", "y", false, F::Ness},
    {"ion", "e", false, F::Ion},         {"ions", "e", false, F::Ion},         {"ly", "", false, F::Ly},
    {"en", "", false, F::En},            {"ens", "", false, F::En},            {"th", "", false, F::Th},
    {"es", "", false, F::Plural},        {"s", "", false, F::Plural},          {"'s", "", false, F::Possessive},
    {"ness", "", false, F::Ness},        {"ive", "", true, F::Ive},            {"ed", "", true, F::Past},
    {"er", "", true, F::Agent},          {"ing", "", true, F::Ing},            {"est", "", true, F::Superlative},
    {"ers", "", true, F::Agents},        {"ings", "", true, F::Ing},
}};

// Code 39, the apostrophe, falls between two ranges, so "don't" stays whole, while the hyphen (45)
// splits "well-known" in two.
bool IsDelimiter(unsigned char c) {
  return (c >= 1 && c <= 9) || c == 11 || c == 12 || (c >= 14 && c <= 26) ||
         (c >= 33 && c <= 38) || (c >= 40 && c <= 64) || (c >= 91 && c <= 96) ||
         (c >= 123 && c <= 126);
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }
bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }
bool EndsWithAny(std::string_view s, std::initializer_list<std::string_view> endings) {
  return std::any_of(endings.begin(), endings.end(), [&](std::string_view e) { return s.ends_with(e); });
}
// "try", "carry": a y that an ending beginning with e or i turns into i.
bool EndsInConsonantY(std::string_view s) {
  return s.size() >= 2 && s.back() == 'y' && IsLetter(s[s.size() - 2]) && !IsVowel(s[s.size() - 2]);
}

// A word of one syllable ending in one short vowel and one consonant ("run",
// "stop", "quit"), whose consonant doubles before an ending that begins with a
// vowel: "running", "stopped", "bigger".
bool DoublesItsLastLetter(std::string_view s) {
  const std::size_t n = s.size();
  if (n < 2 || !IsLetter(s[n - 1]) || IsVowel(s[n - 1]) || std::string_view("hwxy").find(s[n - 1]) != std::string_view::npos)
    return false;
  if (!IsVowel(s[n - 2])) return false;
  bool quOpens = n >= 4 && s[n - 3] == 'u' && s[n - 4] == 'q';
  if (n >= 3 && IsVowel(s[n - 3]) && !quOpens) return false;
  int syllables = 0;
  for (std::size_t i = 0; i < n; ++i)
    syllables += IsVowel(s[i]) && (i == 0 || !IsVowel(s[i - 1]));
  return syllables == 1;
}

// Whether `base` + `ending` by `join` is spelled as English spells that
// ending: doubling after a short vowel, e dropped before a vowel, y to i,
// -es only after a hissing sound or o.
bool SpellingHolds(std::string_view base, std::string_view ending, Join join) {
  if (join == Join::YToI) return EndsInConsonantY(base);
  const bool iEnding = ending.starts_with('i');
  if (join == Join::DropE) return !(iEnding && EndsWithAny(base, {"ee", "oe", "ye"}));
  if (ending == "s") return !EndsWithAny(base, {"s", "x", "z", "ch", "sh"}) && !EndsInConsonantY(base);
  if (ending == "ly") return !EndsWithAny(base, {"a", "i", "o", "u", "ll", "ic"}) && !EndsInConsonantY(base);
  if (ending == "ness") return !EndsInConsonantY(base);
  if (!ending.starts_with('e') && !iEnding) return true;  // 's, th
  if (base.ends_with('e')) return iEnding && EndsWithAny(base, {"ee", "oe", "ye"});  // "seeing"
  if (!iEnding && EndsInConsonantY(base)) return false;
  if (DoublesItsLastLetter(base)) return false;
  return ending != "es" || EndsWithAny(base, {"s", "x", "z", "ch", "sh", "o"});
}

// Calls each(base, family, spellingHolds) for every base form in rule
// order until it returns true; the base lives in one buffer reused for all.
template <class Each>
void ForEachStem(std::string_view word, Each&& each) {
  std::string base;
  auto offer = [&](std::string_view cut, std::string_view add, const SuffixRule& rule, Join join) {
    base.assign(cut).append(add);
    return each(std::string_view(base), rule.family, SpellingHolds(base, rule.ending, join));
  };
  for (const auto& rule : SuffixRules) {
    if (!word.ends_with(rule.ending)) continue;
    std::string_view cut = word.substr(0, word.size() - rule.ending.size());
    Join join = rule.add == "y" ? Join::YToI : rule.add == "e" ? Join::DropE : Join::Plain;
    if (offer(cut, rule.add, rule, join)) return;
    if (rule.alsoWithE && offer(cut, "e", rule, Join::DropE)) return;
  }
}

}  // namespace

std::vector<std::string> MakeStemCandidates(std::string_view word) {
  std::vector<std::string> candidates;
  ForEachStem(word, [&](std::string_view base, EndingFamily, bool) {
    candidates.emplace_back(base);
    return false;
  });
  return candidates;
}

std::string LowerAscii(std::string_view word) {
  std::string lower(word);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return lower;
}

std::optional<Stem> FindStem(WordFinder& dictionary, std::string_view lower, bool anyFamily) {
  std::optional<Stem> found;
  ForEachStem(lower, [&](std::string_view base, EndingFamily family, bool spellingHolds) {
    if (!spellingHolds) return false;
    auto flags = dictionary.FindEntry(base);
    if (flags && (anyFamily || !(*flags & kEndingsBit) || family == EndingFamily::Possessive ||
                  (*flags & EndingBit(family))))
      found = Stem{std::string(base), family};
    return found.has_value();
  });
  return found;
}

bool IsKnownWord(WordFinder& dictionary, std::string_view word) {
  if (word.size() <= 2) return true;
  if (dictionary.FindInDictionary(word)) return true;
  std::string lower = LowerAscii(word);
  if (lower != word && dictionary.FindInDictionary(lower)) return true;
  return FindStem(dictionary, lower, false).has_value();
}

std::string SplitWords(std::string_view lineText) {
  std::string out(lineText);
  for (char& c : out)
    if (IsDelimiter(static_cast<unsigned char>(c))) c = ' ';
  return out;
}

std::optional<WordAt> NextWord(std::string_view splitText, int fromColumn) {
  std::size_t start = fromColumn < 1 ? 0 : std::size_t(fromColumn - 1);
  // After the last word NextColumn lies beyond the text: for "a cat" it is 7, index 6, which is
  // cut to 5 and finds nothing.
  start = splitText.find_first_not_of(' ', std::min(start, splitText.size()));
  if (start == std::string_view::npos) return std::nullopt;
  std::size_t end = splitText.find(' ', start);
  if (end == std::string_view::npos) end = splitText.size();
  return WordAt{int(start + 1), std::string(splitText.substr(start, end - start))};
}

}  // namespace dv
