#pragma once
// The on-disk shape of the dictionary: a 16384-byte index "HASH" of 4096
// little-endian 32-bit offsets into the word file "DARIVIDI.DIC", and in the
// word file one bucket of entries per index slot.
//
// Entry: a 16-bit little-endian flag word (bit 15 = last entry of its
// bucket), a token count L (0..255) and L token numbers. Every entry of a
// bucket lies within the kBucketBytes bytes starting at the bucket's offset.
//
// Bits 0 to 14 of the flag word were always written as 0 and ignored by
// readers. A dictionary built by this release sets bit 14 (kEndingsBit) on
// every word entry and then bits 0 to 13 say which families of English
// endings the word takes (EndingFamily): "run" takes -s but not -ing, since
// "runing" is no word. An entry without bit 14 (an older dictionary) takes
// every ending whose spelling rule holds. Older readers ignore the bits and
// still know every word of a newer dictionary: the builder leaves a word out
// only where the plain ending rules derive it from a stored word.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dv {

inline constexpr int kBucketCount = 4096;
inline constexpr std::size_t kHashFileSize = 4 * kBucketCount;  // 16384
inline constexpr std::size_t kBucketBytes = 385;
inline constexpr std::size_t kEntryHeaderBytes = 3;  // flag word + token count
inline constexpr std::uint16_t kLastEntryBit = 0x8000;
inline constexpr std::size_t kMaxWordLength = 255;
inline constexpr std::uint16_t kEndingsBit = 0x4000;

// The families of endings an entry's bits 0 to 13 name, one bit each.
enum class EndingFamily : std::uint8_t {
  Plural,       // -s, -es, -ies
  Possessive,   // -'s
  Past,         // -ed, -ied
  Ing,          // -ing, -ings
  Agent,        // -er, -ier
  Agents,       // -ers, -iers
  Superlative,  // -est, -iest
  Ly,           // -ly
  Ness,         // -ness, -iness
  Ion,          // -ion, -ions
  Ication,      // -ication, -ications
  En,           // -en, -ens
  Th,           // -th, -ieth
  Ive,          // -ive
};

constexpr std::uint16_t EndingBit(EndingFamily family) { return std::uint16_t(1u << unsigned(family)); }

inline constexpr std::string_view kHashFileName = "HASH";
inline constexpr std::string_view kWordFileName = "DARIVIDI.DIC";

// The bucket of a word, hashed over its bytes exactly as they are looked up
// (so "Paris" and "paris" usually fall into different buckets). 16-bit
// arithmetic: pairs of bytes fold in as (first << 8) xor h, plus second; an odd
// last byte is xored in; the bucket is bits 2 to 13 of the result.
int BucketOf(std::string_view word);

}  // namespace dv
