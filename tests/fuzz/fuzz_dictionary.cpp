// The dictionary files: any HASH and DARIVIDI.DIC open or fail with an
// error, and lookups in them stay in bounds and end; a word list of any
// bytes reads.
#include <cstdint>
#include <cstdlib>

#include "fuzz_scratch.h"
#include "spell/dictionary.h"
#include "spell/word_lists.h"

namespace {

// Input: a byte c, then c little-endian 16-bit offsets that the 4096 index
// slots take in turn, then the word file. c = 255 writes a short index.
std::string HashFrom(std::string_view& in) {
  std::size_t count = static_cast<unsigned char>(in[0]);
  in.remove_prefix(1);
  if (count == 255) return std::string(in.substr(0, in.size() / 2));
  count = std::min(count, in.size() / 2);
  std::string hash;
  for (int slot = 0; slot < dv::kBucketCount; ++slot) {
    std::uint32_t offset = 0;
    if (count) {
      std::size_t at = 2 * (std::size_t(slot) % count);
      offset = static_cast<unsigned char>(in[at]) | static_cast<unsigned char>(in[at + 1]) << 8;
    }
    for (int b = 0; b < 4; ++b) hash += char(offset >> (8 * b));
  }
  in.remove_prefix(2 * count);
  return hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view in(reinterpret_cast<const char*>(data), size);
  dv::fuzz::WriteScratch(dv::kHashFileName, HashFrom(in));
  dv::fuzz::WriteScratch(dv::kWordFileName, in);
  dv::fuzz::WriteScratch("TEMP.DIC", in);

  dv::Dictionary dictionary;
  if (!dictionary.OpenDictionary(dv::fuzz::ScratchDir())) {
    for (std::string_view word : {"A", "THE", "house", "don't", "Zebra"})
      (void)dictionary.FindInDictionary(word);
    // Words taken from the word file itself, so that entries are hit.
    for (std::size_t at = 0; at + 1 < in.size() && at < 4096; at += 7)
      (void)dictionary.FindInDictionary(in.substr(at, 1 + static_cast<unsigned char>(in[at]) % 12));
  }
  dv::WordList list(dv::fuzz::ScratchDir(), "TEMP");
  (void)list.Contains("THE");
  return 0;
}
