#include "spell/close_variants.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <utility>

#include "spell/closeness.h"
#include "spell/word_lookup.h"

namespace dv {

namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kVowels = "aeiouy";

// Sound-alike spellings tried for one another (as in Closeness).
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kSoundAlike = {{
    {"ph", "f"}, {"f", "ph"}, {"ck", "k"}, {"k", "ck"}, {"sc", "s"}, {"s", "sc"},
    {"able", "ible"}, {"ible", "able"}, {"ance", "ence"}, {"ence", "ance"},
    {"ant", "ent"}, {"ent", "ant"}, {"tion", "sion"}, {"sion", "tion"},
}};

bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }

// Added to the closeness of a word known only through an English ending: the
// endings also accept many strings no writer means ("eatth", "iamber").
constexpr int kOnlyByEnding = 40;

// How a candidate is known. A candidate in small letters that is stored only
// with a capital first letter (a name, a month) counts in that spelling, which
// `candidate` then takes.
KnownAs Known(WordFinder& dictionary, std::string& candidate) {
  KnownAs known = HowKnown(dictionary, candidate);
  if (known != KnownAs::Unknown || !IsSmall(candidate[0])) return known;
  candidate[0] = char(candidate[0] - 'a' + 'A');
  return dictionary.FindInDictionary(candidate) ? KnownAs::Stored : KnownAs::Unknown;
}

template <class Each>
void SingleChanges(const std::string& w, Each&& each) {
  std::string c;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (!IsSmall(w[i])) continue;
    for (char r : kLetters) {
      if (r == w[i]) continue;
      c = w;
      c[i] = r;
      each(c);
    }
  }
  for (std::size_t i = 0; i < w.size(); ++i) each(c.assign(w).erase(i, 1));
  for (std::size_t i = 0; i <= w.size(); ++i)
    for (char g : kLetters) each(c.assign(w).insert(i, 1, g));
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    c = w;
    std::swap(c[i], c[i + 1]);
    each(c);
  }
  for (const auto& [written, meant] : kSoundAlike)
    for (auto at = w.find(written); at != std::string::npos; at = w.find(written, at + 1))
      each(c.assign(w).replace(at, written.size(), meant));
}

template <class Each>
void CommonSlips(const std::string& w, Each&& each) {
  std::string c;
  for (std::size_t i = 0; i < w.size(); ++i) {
    each(c.assign(w).erase(i, 1));
    each(c.assign(w).insert(i, 1, w[i]));
    if (kVowels.find(w[i]) != std::string_view::npos)
      for (char v : kVowels)
        if (v != w[i]) {
          c = w;
          c[i] = v;
          each(c);
        }
    if (i + 1 < w.size()) {
      c = w;
      std::swap(c[i], c[i + 1]);
      each(c);
    }
  }
  for (std::size_t i = 0; i <= w.size(); ++i)
    for (char v : kVowels) each(c.assign(w).insert(i, 1, v));
}

}  // namespace

std::vector<std::string> CloseVariants(WordFinder& dictionary, std::string_view word,
                                       std::size_t limit, const std::vector<std::string>& already) {
  struct Found {
    int closeness;
    std::string word;
  };
  std::vector<Found> found;
  const std::string typed(word);
  std::unordered_set<std::string> listed(already.begin(), already.end());
  auto offer = [&](const std::string& candidate) {
    if (candidate.size() <= 2 || candidate == typed) return;
    std::string spelled = candidate;
    KnownAs known = Known(dictionary, spelled);
    if (known == KnownAs::Unknown || !listed.insert(spelled).second) return;
    int closeness = Closeness(typed, spelled) + (known == KnownAs::ByEnding ? kOnlyByEnding : 0);
    found.push_back({closeness, std::move(spelled)});
  };
  const bool twoChanges = typed.size() <= kMaxTwoChangeLength;
  SingleChanges(typed, [&](const std::string& once) {
    offer(once);
    if (twoChanges) CommonSlips(once, offer);
  });
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& x, const Found& y) { return x.closeness < y.closeness; });
  std::vector<std::string> ranked;
  for (auto& f : found) {
    if (ranked.size() >= limit) break;
    ranked.push_back(std::move(f.word));
  }
  return ranked;
}

}  // namespace dv
