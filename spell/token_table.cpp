/*
 * Translates between words and the byte tokens of dictionary entries. Decoding joins table
 * strings; encoding looks strings up in a reverse map, built from the same table on first use, and
 * searches for the split with the fewest tokens.
 */
#include "spell/token_table.h"

#include <unordered_map>

#include "spell/dictionary_format.h"

namespace dv {

// A string's position is its token number, so moving or inserting one changes what existing
// entries decode to.
const std::array<std::string_view, 256> TokenTable = {
    "'",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "&", ".", ",", ":", ";", "\"",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "!", "~", " ", "-", "?",
    "mi", "om", "ni", "ho", "ce", "as", "ha", "di", "ur", "pe", "na", "ac", "il", "ea", "ia", "lo",
    "ol", "nd", "ve", "th", "ca", "ll", "ou", "si", "me", "io", "ng", "ch", "to", "et", "se", "us",
    "he", "tr", "el", "ta", "es", "ma", "ne", "li", "it", "is", "de", "la", "co", "ro", "ic", "nt",
    "ri", "or", "al", "st", "ti", "ra", "ar", "at", "re", "le", "en", "te", "on", "an", "in", "er",
    "met", "ran", "cha", "den", "han", "ind", "mon", "ica",
    "rea", "ary", "che", "ack", "ite", "lle", "ria", "nte",
    "one", "rin", "ers", "par", "tan", "age", "der", "ari",
    "ten", "ish", "art", "ere", "mat", "tat", "son", "nce",
    "ber", "eri", "ome", "ect", "sto", "tro", "pre", "ina",
    "lat", "int", "ort", "nti", "ast", "era", "gra", "com",
    "min", "ess", "ide", "ard", "ell", "lin", "tin", "ton",
    "ric", "all", "lan", "ian", "sti", "str", "ill", "sta",
    "tri", "rat", "res", "ver", "pro", "ist", "men", "est",
    "ste", "the", "ive", "per", "abl", "ran", "tor", "her",
    "man", "tra", "tic", "and", "ati", "ine", "con", "tio",
    "ous", "ant", "ble", "ter", "ion", "ent", "ing", "ate",
    "inte", "ttin", "ator", "cont", "olog", "stra", "nter", "tric",
    "ress", "ater", "tory", "tran", "tati", "land", "nate", "ance",
    "ment", "enti", "ting", "comp", "tive", "ight", "ible", "late",
    "ious", "ster", "ther", "sion", "rate", "atio", "able", "tion",
};

std::string DecodeEntry(std::span<const std::uint8_t> tokens) {
  std::string word;
  // A byte cannot exceed 255, so the index always lies inside the 256 entries.
  for (auto t : tokens) word += TokenTable[t];
  return word;
}

namespace {

// Bounds the substrings tried by EncodeFewestTokens; a longer string in the table would never be
// matched unless this grows with it.
constexpr std::size_t kLongestToken = 4;

// Token number of each string; where two tokens spell the same string the
// first keeps it.
const std::unordered_map<std::string_view, std::uint8_t>& TokenNumbers() {
  static const auto numbers = [] {
    std::unordered_map<std::string_view, std::uint8_t> m;
    // emplace leaves an existing key alone, which is what lets the lower number win: "ran" maps to
    // 129, not 205.
    for (std::size_t t = 0; t < TokenTable.size(); ++t) m.emplace(TokenTable[t], std::uint8_t(t));
    return m;
  }();
  return numbers;
}

}  // namespace

// Works from the end of the word to the front, so the best split of each remainder is known when
// it is needed. For "nation", "tion" makes fewest[2] 1; at 0, "n" first gives 3 tokens, then "na"
// plus that remainder gives 2. An empty word returns an empty sequence, not nullopt.
std::optional<std::vector<std::uint8_t>> EncodeFewestTokens(std::string_view word) {
  const auto& numbers = TokenNumbers();
  const std::size_t n = word.size();
  constexpr int kNone = 1 << 30;
  // fewest[i]: fewest tokens spelling word[i..n); step[i]: the first of them.
  std::vector<int> fewest(n + 1, kNone);
  std::vector<std::uint8_t> step(n + 1, 0), stepLength(n + 1, 0);
  fewest[n] = 0;
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t len = 1; len <= kLongestToken && i + len <= n; ++len) {
      auto it = numbers.find(word.substr(i, len));
      if (it == numbers.end() || fewest[i + len] == kNone) continue;
      // The strict comparison keeps the shorter first token on a tie: "ath" becomes "a", "th"
      // rather than "at", "h".
      if (fewest[i + len] + 1 < fewest[i]) {
        fewest[i] = fewest[i + len] + 1;
        step[i] = it->second;
        stepLength[i] = std::uint8_t(len);
      }
    }
  }
  if (fewest[0] == kNone || fewest[0] > int(kMaxWordLength)) return std::nullopt;
  std::vector<std::uint8_t> tokens;
  // A finite fewest[0] means each position reached here has a step of at least 1, so the loop ends
  // exactly at n.
  for (std::size_t i = 0; i < n; i += stepLength[i]) tokens.push_back(step[i]);
  return tokens;
}

}  // namespace dv
