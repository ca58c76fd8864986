#pragma once
// How close a suggestion is to the word the writer typed, for ranking the
// candidates found beyond the four single changes. A weighted edit distance
// over the lower-cased words (capitals never count): a letter inserted,
// removed or replaced costs 1, and the slips writers make most cost less -
// a doubled or undoubled letter, two neighbours swapped, a vowel for a vowel,
// one of c, s, k, z for another, and the English spellings that sound alike
// (ph/f, ck/k, sc/s, able/ible and their like). Smaller is closer; 0 only for
// words that differ in case alone.
#include <functional>
#include <string_view>

namespace dv {

// In hundredths of one plain change.
int Closeness(std::string_view typed, std::string_view candidate);

// Each pair of sound-alike spellings, as (written, meant), both ways round.
void ForEachSoundAlike(const std::function<void(std::string_view, std::string_view)>& each);

}  // namespace dv
