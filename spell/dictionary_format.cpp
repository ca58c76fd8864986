/*
 * Maps a word to its bucket; building and lookup must agree, so changing it invalidates existing
 * files.
 */
#include "spell/dictionary_format.h"

namespace dv {

int BucketOf(std::string_view word) {
  std::uint16_t h = 0;
  std::size_t i = 0;
  for (; i + 1 < word.size(); i += 2) {
    auto first = std::uint8_t(word[i]);
    auto second = std::uint8_t(word[i + 1]);
    h = std::uint16_t(((first << 8) ^ h) + second);
  }
  if (i < word.size()) h ^= std::uint8_t(word[i]);
  // "ab" gives h = 0x6162, bucket 2136.
  return (h >> 2) & (kBucketCount - 1);
}

}  // namespace dv
