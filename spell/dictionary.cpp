/*
 * Looks words up in a hashed, token-compressed word file. Opening reads the index of bucket
 * offsets, then tries to bring the whole word file into memory. A lookup hashes the word to a
 * bucket, has that bucket put in the one shared buffer, and walks its entries there, comparing
 * tokens with the word. The buffer is filled the same way from memory or from the file, so the
 * walk need not know which was used. Opening must come first: until then lookups find nothing.
 */
#include "spell/dictionary.h"

#include <algorithm>
#include <cerrno>
#include <span>

#include "spell/token_table.h"

namespace dv {

namespace {

// EIO stands in because no system call failed here, so errno would hold nothing of use.
DictionaryError Damaged(std::string_view fileName) {
  return DictionaryError{DictionaryError::Kind::Damaged, std::string(fileName), EIO};
}

std::optional<DictionaryError> ReadHashIndex(const std::string& path, ReadSeam& seam,
                                             std::array<std::uint32_t, kBucketCount>& index) {
  ReadOnlyFile file;
  if (int err = file.Open(path, seam))
    return DictionaryError{DictionaryError::Kind::CannotOpen, std::string(kHashFileName), err};
  std::array<std::uint8_t, kHashFileSize> bytes;
  long n = file.ReadAt(0, bytes.data(), bytes.size());
  if (n < 0)
    return DictionaryError{DictionaryError::Kind::ReadFailed, std::string(kHashFileName), errno};
  // The size is checked as well as the count read, since a longer file would still fill the array.
  if (std::size_t(n) < bytes.size() || file.Size() != std::int64_t(kHashFileSize))
    return Damaged(kHashFileName);
  for (int b = 0; b < kBucketCount; ++b) {
    const std::uint8_t* p = &bytes[std::size_t(b) * 4];
    // Built byte by byte, lowest first, so the result does not depend on the machine's byte order:
    // bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
    index[b] = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
               std::uint32_t(p[3]) << 24;
  }
  return std::nullopt;
}

// True when the tokens spell exactly `word`, compared without building it.
// Tokens are one to four characters: compared in place, as a call to memcmp
// per token would cost more than the comparison.
bool EntrySpells(std::span<const std::uint8_t> tokens, std::string_view word) {
  std::size_t at = 0;
  for (auto t : tokens) {
    std::string_view piece = TokenTable[t];
    // `at` never passes word.size(), so the subtraction cannot wrap, and this test keeps
    // word[at++] below inside the word.
    if (piece.size() > word.size() - at) return false;
    for (char c : piece)
      if (c != word[at++]) return false;
  }
  // Tokens that spell only the beginning of the word are no match.
  return at == word.size();
}

}  // namespace

std::optional<DictionaryError> CheckDictionaryFiles(const std::string& dictDir, ReadSeam& seam) {
  std::array<std::uint32_t, kBucketCount> index;
  if (auto error = ReadHashIndex(dictDir + std::string(kHashFileName), seam, index)) return error;
  ReadOnlyFile words;
  if (int err = words.Open(dictDir + std::string(kWordFileName), seam))
    return DictionaryError{DictionaryError::Kind::CannotOpen, std::string(kWordFileName), err};
  // Every bucket holds at least an entry header.
  const std::int64_t size = words.Size();
  // Added in 64 bits: an offset near the top of 32 bits would otherwise wrap to a small number and
  // pass.
  for (std::uint32_t offset : index)
    if (std::int64_t(offset) + std::int64_t(kEntryHeaderBytes) > size) return Damaged(kHashFileName);
  return std::nullopt;
}

std::optional<DictionaryError> Dictionary::OpenDictionary(const std::string& dictDir,
                                                          ReadSeam& seam) {
  wordFile_ = ReadOnlyFile();
  // Without this, a lookup in the bucket held last would be answered from the file opened before.
  cachedBucket_ = -1;
  bucketLength_ = 0;
  readFailure_ = 0;
  bucketReads_ = 0;
  if (auto error = ReadHashIndex(dictDir + std::string(kHashFileName), seam, hashIndex_))
    return error;
  if (int err = wordFile_.Open(dictDir + std::string(kWordFileName), seam))
    return DictionaryError{DictionaryError::Kind::CannotOpen, std::string(kWordFileName), err};
  // Has no error to report: when it gives up, lookups read single buckets from the open file.
  ReadWholeWordFile();
  return std::nullopt;
}

void Dictionary::ReadWholeWordFile() {
  // Far more than any real dictionary; a larger file is read bucket by bucket.
  constexpr std::size_t kMaxWholeFile = std::size_t(16) << 20;
  constexpr std::size_t kChunk = std::size_t(1) << 16;
  words_.clear();
  wordsInMemory_ = false;
  for (;;) {
    std::size_t at = words_.size();
    // Tested before each read, so a file of exactly 16 MiB is also left to bucket reads.
    if (at >= kMaxWholeFile) {
      words_.clear();
      return;
    }
    words_.resize(at + kChunk);
    long n = wordFile_.ReadAt(std::int64_t(at), words_.data() + at, kChunk);
    if (n < 0) {
      words_.clear();  // a failed read: the buckets are read one by one instead
      return;
    }
    // Keeps only the bytes that came, so a short read goes on from where it stopped. With full
    // reads, a file of 100000 bytes takes 65536, then 34464, then 0, which ends the loop.
    words_.resize(at + std::size_t(n));
    if (n == 0) break;
  }
  words_.shrink_to_fit();
  // Set only once the end was reached, so a partly read file is never used as the whole one.
  wordsInMemory_ = true;
}

bool Dictionary::LoadBucket(int bucket) {
  if (bucket == cachedBucket_) return true;
  // Counts each change of bucket, copies from memory and failed reads included.
  ++bucketReads_;
  if (wordsInMemory_) {
    // An offset past the end becomes the end and gives an empty bucket. With 1000 bytes in memory,
    // offset 900 gives 100 bytes and offset 5000 gives none.
    std::size_t offset = std::min<std::size_t>(hashIndex_[bucket], words_.size());
    bucketLength_ = std::min(bucketBuffer_.size(), words_.size() - offset);
    std::copy_n(words_.begin() + std::ptrdiff_t(offset), bucketLength_, bucketBuffer_.begin());
    cachedBucket_ = bucket;
    return true;
  }
  long n = wordFile_.ReadAt(hashIndex_[bucket], bucketBuffer_.data(), bucketBuffer_.size());
  if (n < 0) {
    readFailure_ = errno;
    // The buffer can no longer be relied on, so no bucket counts as held and the next lookup reads
    // again. The errno kept above stays until the dictionary is opened anew, even if later reads
    // succeed.
    cachedBucket_ = -1;
    bucketLength_ = 0;
    return false;
  }
  cachedBucket_ = bucket;
  bucketLength_ = std::size_t(n);
  return true;
}

bool Dictionary::BucketEnds(std::span<const std::uint8_t> bytes) {
  for (std::size_t pos = 0; pos + kEntryHeaderBytes <= bytes.size();) {
    std::size_t next = pos + kEntryHeaderBytes + bytes[pos + 2];
    if (next > bytes.size()) return false;
    // The flag word is stored low byte first, so the mark is looked for in its second byte. It
    // counts only after the entry was found to fit.
    if (bytes[pos + 1] & (kLastEntryBit >> 8)) return true;
    pos = next;
  }
  return false;
}

std::optional<DictionaryError> Dictionary::FindDamage() const {
  if (!wordsInMemory_) return std::nullopt;  // read bucket by bucket: seen as it is read
  for (std::uint32_t offset : hashIndex_) {
    if (offset >= words_.size()) return Damaged(kHashFileName);
    std::span<const std::uint8_t> bucket(words_.data() + offset, std::min(kBucketBytes, words_.size() - offset));
    if (!BucketEnds(bucket)) return Damaged(kWordFileName);
  }
  return std::nullopt;
}

// Entries have no index: each one's token count leads to the next. `each` gets a view into
// bucketBuffer_, valid only until another bucket is loaded.
template <class Each>
bool Dictionary::ScanBucket(Each&& each) const {
  std::span<const std::uint8_t> bucket(bucketBuffer_.data(), bucketLength_);
  std::size_t pos = 0;
  while (pos + kEntryHeaderBytes <= bucket.size()) {
    std::uint16_t flags = std::uint16_t(bucket[pos] | bucket[pos + 1] << 8);
    std::size_t count = bucket[pos + 2];
    std::size_t next = pos + kEntryHeaderBytes + count;
    if (next > bucket.size()) break;
    // An entry of no tokens spells the empty word, which is never a match.
    if (count > 0 && each(flags, bucket.subspan(pos + kEntryHeaderBytes, count))) return true;
    // Tested after the call, so that the last entry is offered too.
    if (flags & kLastEntryBit) break;
    pos = next;
  }
  return false;
}

bool Dictionary::FindInDictionary(std::string_view word) { return FindEntry(word).has_value(); }

// Empty for a word not found and for a bucket that could not be read alike; ReadFailure tells of
// the latter.
std::optional<std::uint16_t> Dictionary::FindEntry(std::string_view word) {
  if (!wordFile_.IsOpen() || !LoadBucket(BucketOf(word))) return std::nullopt;
  std::optional<std::uint16_t> found;
  ScanBucket([&](std::uint16_t flags, std::span<const std::uint8_t> tokens) {
    // The last-entry mark tells of the place in the bucket, not of the word, so it is taken out of
    // the flags returned.
    if (EntrySpells(tokens, word)) found = std::uint16_t(flags & ~kLastEntryBit);
    return found.has_value();
  });
  return found;
}

// Words come in bucket order. `each` must not look words up in this same dictionary: that could
// load another bucket into the buffer being walked.
void Dictionary::ForEachStoredWord(const std::function<void(std::string_view)>& each) {
  if (!wordFile_.IsOpen()) return;
  for (int b = 0; b < kBucketCount; ++b) {
    // A bucket that cannot be read is passed over and the rest still come; only ReadFailure shows
    // the gap.
    if (!LoadBucket(b)) continue;
    ScanBucket([&](std::uint16_t, std::span<const std::uint8_t> tokens) {
      each(DecodeEntry(tokens));
      return false;
    });
  }
}

}  // namespace dv
