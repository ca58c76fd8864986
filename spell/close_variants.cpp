#include "spell/close_variants.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_set>

#include "spell/closeness.h"
#include "spell/common_words.h"
#include "spell/word_lookup.h"

namespace dv {

namespace {

constexpr int kMostChanges = 2;
constexpr int kOutside = kMostChanges + 1;  // any count past the limit

// The groups of stored words to look through for a word beginning as
// `lower` does: its first letter; its second (the first two swapped, or the
// first one extra); and the first letters of the same sound.
std::string FirstLetters(std::string_view lower) {
  std::string firsts(1, lower[0]);
  if (lower.size() > 1 && lower[1] != lower[0]) firsts += lower[1];
  if (lower.starts_with("ph")) firsts += 'f';
  switch (lower[0]) {
    case 'c': firsts += "ks"; break;
    case 'k':
    case 's': firsts += 'c'; break;
    case 'f': firsts += 'p'; break;
    default: break;
  }
  return firsts;
}

constexpr int kGivenAnEnding = 60;  // added to the closeness of a word made so

// The closeness of two words written as one, by how many of them are among
// the common words: "alot" is far more likely "a lot" than "allot".
constexpr std::array<int, 3> kSplit = {110, 70, 30};

// Endings given back to a stored word found near the word without them.
constexpr std::array<std::string_view, 12> kEndings = {
    "s", "'s", "es", "ed", "ing", "ly", "er", "ers", "ings", "ness", "ion", "ions"};

// The stored words near `lower` (small letters), each to `each`. Two changes
// bring in or take out at most two letters, which the letter sets tell at
// once for most words.
template <class Each>
void ForEachNear(const StoredWords& stored, const std::string& lower, Each&& each) {
  const std::uint32_t letters = StoredWords::LetterSet(lower);
  auto fewNew = [](std::uint32_t set) { return std::popcount(set) <= kMostChanges; };
  for (char first : FirstLetters(lower))
    for (std::size_t length = lower.size() > 2 ? lower.size() - 2 : 1; length <= lower.size() + 2; ++length)
      for (const auto& w : stored.Group(first, length))
        if (fewNew(w.letters & ~letters) && fewNew(letters & ~w.letters) && WithinTwoChanges(lower, w.lower))
          each(w);
}

}  // namespace

bool WithinTwoChanges(std::string_view a, std::string_view b) {
  const int n = int(a.size()), m = int(b.size());
  if (std::abs(n - m) > kMostChanges || n > int(StoredWords::kMaxLength) + kMostChanges ||
      m > int(StoredWords::kMaxLength) + kMostChanges)
    return false;
  // Only cells within kMostChanges of the diagonal can stay within the limit.
  constexpr int kSize = int(StoredWords::kMaxLength) + kMostChanges + 1;
  std::array<std::array<int, kSize>, kSize> d;
  // Row i is set up just before it is filled: only the cells in the band.
  auto startRow = [&](int i) {
    for (int j = std::max(0, i - kMostChanges - 1); j <= std::min(m, i + kMostChanges + 1); ++j)
      d[i][j] = i == 0 ? j : j == 0 ? i : kOutside;
  };
  startRow(0);
  for (int i = 1; i <= n; ++i) {
    startRow(i);
    int best = kOutside;
    for (int j = std::max(1, i - kMostChanges); j <= std::min(m, i + kMostChanges); ++j) {
      int cost = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) cost = std::min(cost, d[i - 2][j - 2] + 1);
      d[i][j] = std::min(cost, kOutside);
      best = std::min(best, d[i][j]);
    }
    if (best > kMostChanges) return false;
  }
  return d[n][m] <= kMostChanges;
}

std::vector<ScoredWord> CloseVariants(WordFinder& dictionary, const StoredWords& stored, std::string_view word) {
  std::vector<ScoredWord> found;
  const std::string lower = LowerAscii(word);
  if (lower.empty()) return {};
  std::unordered_set<std::string> listed{std::string(word)};
  auto add = [&](const std::string& candidate) {
    if (candidate.size() > 2 && listed.insert(candidate).second)
      found.push_back({Closeness(word, candidate), candidate});
  };
  // Known through a rule that also accepts strings no writer means: ranked
  // after a stored word as close.
  auto addKnown = [&](const std::string& candidate, int penalty) {
    if (candidate.size() <= 2 || listed.count(candidate) || !IsKnownWord(dictionary, candidate)) return;
    listed.insert(candidate);
    found.push_back({Closeness(word, candidate) + penalty, candidate});
  };
  ForEachNear(stored, lower, [&](const StoredWords::Word& w) { add(w.stored); });
  for (std::string_view ending : kEndings) {
    if (!lower.ends_with(ending) || lower.size() < ending.size() + 3) continue;
    std::string stem = lower.substr(0, lower.size() - ending.size());
    ForEachNear(stored, stem, [&](const StoredWords::Word& w) {
      std::string base = w.stored;
      addKnown(base + std::string(ending), kGivenAnEnding);
      if (base.ends_with('e') || base.ends_with('y'))
        addKnown(base.substr(0, base.size() - 1) + std::string(ending), kGivenAnEnding);
      if (base.ends_with('y')) {  // "studys": "studies"
        std::string iForm = base.substr(0, base.size() - 1);
        iForm += ending == "s" ? "ies" : "i";
        if (ending != "s") iForm += ending;
        addKnown(iForm, kGivenAnEnding);
      }
    });
  }
  std::string c;
  for (std::size_t i = 1; i < lower.size(); ++i) addKnown(c.assign(word).insert(i, 1, '\''), 0);
  ForEachSoundAlike([&](std::string_view written, std::string_view meant) {
    for (auto at = lower.find(written); at != std::string::npos; at = lower.find(written, at + 1))
      addKnown(c.assign(word).replace(at, written.size(), meant), 0);
  });
  return found;
}

std::vector<ScoredWord> TwoWordSplits(WordFinder& dictionary, std::string_view word) {
  std::vector<ScoredWord> found;
  const std::string lower = LowerAscii(word);
  auto isWord = [&](std::string_view part, std::string_view partLower) {
    return part.size() <= 2 ? IsShortWord(partLower) : IsKnownWord(dictionary, part);
  };
  for (std::size_t i = 1; i < word.size(); ++i) {
    std::string_view left = word.substr(0, i), right = word.substr(i);
    std::string_view leftLower = std::string_view(lower).substr(0, i), rightLower = std::string_view(lower).substr(i);
    if (left.back() == '\'' || right.front() == '\'' || !isWord(left, leftLower) || !isWord(right, rightLower))
      continue;
    int common = IsCommonWord(leftLower) + IsCommonWord(rightLower);
    found.push_back({kSplit[common], std::string(left) + " " + std::string(right)});
  }
  return found;
}

}  // namespace dv
