#include "spell/closeness.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "spell/word_lookup.h"

namespace dv {

namespace {

constexpr int kPlain = 100;
constexpr int kDoubling = 45;   // "begining" for "beginning", "untill" for "until"
constexpr int kSwap = 60;       // "recieve"
constexpr int kLikeSound = 60;  // a vowel for a vowel, c/s/k/z
constexpr int kMoved = 90;      // one letter moved over two others: "yatch" for "yacht"
constexpr int kFirstLetter = 50;  // added when the first letter changes: writers seldom miss it
constexpr int kApostrophe = 20;   // "dont" for "don't": left out far more often than mistyped

// Spellings that sound alike: one written for the other costs kSpelling.
struct SoundPair {
  std::string_view written, meant;
};
constexpr int kSpelling = 50;
constexpr std::array<SoundPair, 28> kSoundPairs = {{
    {"ph", "f"}, {"f", "ph"}, {"ck", "k"}, {"k", "ck"}, {"ck", "c"}, {"c", "ck"}, {"k", "c"}, {"c", "k"},
    {"sc", "s"}, {"s", "sc"}, {"sc", "c"}, {"c", "sc"}, {"able", "ible"}, {"ible", "able"},
    {"ance", "ence"}, {"ence", "ance"}, {"ant", "ent"}, {"ent", "ant"}, {"tion", "sion"}, {"sion", "tion"},
    {"wh", "w"}, {"w", "wh"}, {"ght", "t"}, {"t", "ght"}, {"x", "ks"}, {"ks", "x"}, {"ite", "ight"},
    {"ight", "ite"},
}};

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }
bool IsSibilant(char c) { return c == 'c' || c == 's' || c == 'k' || c == 'z'; }

int Replacement(char a, char b) {
  if (a == b) return 0;
  if ((IsVowel(a) && IsVowel(b)) || (IsSibilant(a) && IsSibilant(b))) return kLikeSound;
  return kPlain;
}

// Whether the first `length` characters of `s` end with `piece` (never an empty one).
bool EndsWith(const std::string& s, std::size_t length, std::string_view piece) {
  return !piece.empty() && piece.size() <= length &&
         std::string_view(s).substr(length - piece.size(), piece.size()) == piece;
}

}  // namespace

void ForEachSoundAlike(const std::function<void(std::string_view, std::string_view)>& each) {
  for (const auto& pair : kSoundPairs) each(pair.written, pair.meant);
}

int Closeness(std::string_view typedWord, std::string_view candidateWord) {
  const std::string a = LowerAscii(typedWord), b = LowerAscii(candidateWord);
  const std::size_t n = a.size(), m = b.size();
  // d(i, j): the cheapest way from a's first i characters to b's first j.
  std::vector<int> cells((n + 1) * (m + 1), 0);
  auto d = [&](std::size_t i, std::size_t j) -> int& { return cells[i * (m + 1) + j]; };
  for (std::size_t i = 0; i <= n; ++i) d(i, 0) = int(i) * kPlain;
  for (std::size_t j = 0; j <= m; ++j) d(0, j) = int(j) * kPlain;
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      // A letter removed or added is cheap when it doubles its neighbour.
      int removal = a[i - 1] == '\'' ? kApostrophe : i >= 2 && a[i - 1] == a[i - 2] ? kDoubling : kPlain;
      int addition = b[j - 1] == '\'' ? kApostrophe : j >= 2 && b[j - 1] == b[j - 2] ? kDoubling : kPlain;
      int best = std::min({d(i - 1, j) + removal, d(i, j - 1) + addition,
                           d(i - 1, j - 1) + Replacement(a[i - 1], b[j - 1])});
      if (i >= 2 && j >= 2 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && a[i - 1] != a[i - 2])
        best = std::min(best, d(i - 2, j - 2) + kSwap);
      if (i >= 3 && j >= 3) {
        const char *x = a.data() + i - 3, *y = b.data() + j - 3;
        bool same = x[0] == y[0] && x[1] == y[1] && x[2] == y[2];
        bool forward = x[0] == y[2] && x[1] == y[0] && x[2] == y[1];
        bool back = x[0] == y[1] && x[1] == y[2] && x[2] == y[0];
        if (!same && (forward || back)) best = std::min(best, d(i - 3, j - 3) + kMoved);
      }
      for (const auto& [written, meant] : kSoundPairs)
        if (a[i - 1] == written.back() && b[j - 1] == meant.back() && EndsWith(a, i, written) &&
            EndsWith(b, j, meant))
          best = std::min(best, d(i - written.size(), j - meant.size()) + kSpelling);
      d(i, j) = best;
    }
  }
  bool sameStart = n > 0 && m > 0 && a[0] == b[0];
  return d(n, m) + (sameStart ? 0 : kFirstLetter);
}

}  // namespace dv
