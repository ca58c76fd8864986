#pragma once
// The read-only dictionary of one spell-check pass: the whole hash index in
// memory, the word file open, and the one bucket read last. The word file is
// read whole at the start when it can be (one read instead of one per bucket
// change: a pass over a long message changes bucket at nearly every word);
// otherwise each bucket is read from the file when it is needed.
//
// Invariant: bucketLength_ bytes of bucketBuffer_ hold the start of bucket
// cachedBucket_ as the file holds it (fewer than kBucketBytes only at the end
// of the file); cachedBucket_ is -1 when nothing is held. A damaged file never
// makes a lookup read outside those bytes or loop: an entry running past them
// ends the bucket, and so does their end when no entry carries the last mark.
#include <array>
#include <span>
#include <vector>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "spell/dictionary_format.h"
#include "spell/read_only_file.h"
#include "spell/word_finder.h"

namespace dv {

struct DictionaryError {
  enum class Kind {
    CannotOpen,   // HASH or DARIVIDI.DIC cannot be opened: the notice of strings 109-111, exit code 1
    Damaged,      // the file does not hold what the builder writes (a HASH not of 16384
                  // bytes or pointing past the word file, a bucket that does not end)
    ReadFailed,   // reading HASH failed: a read error
  };
  Kind kind;
  std::string fileName;  // kHashFileName or kWordFileName
  int err;               // errno of the failure; EIO for a damaged file
};

// What a start can see cheaply: both files open, HASH has the size of an
// index and every offset in it lies inside the word file. Reads HASH only.
std::optional<DictionaryError> CheckDictionaryFiles(const std::string& dictDir,
                                                    ReadSeam& seam = ReadSeam::Real());

class Dictionary : public WordFinder {
 public:
  Dictionary() = default;  // holds no files and finds nothing
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;
  Dictionary(Dictionary&&) = default;
  Dictionary& operator=(Dictionary&&) = default;

  // Reads dictDir + "HASH" whole and opens dictDir + "DARIVIDI.DIC" (dictDir
  // ends with "/"); forgets the cached bucket. After a failure the dictionary
  // finds nothing.
  std::optional<DictionaryError> OpenDictionary(const std::string& dictDir,
                                                ReadSeam& seam = ReadSeam::Real());

  // After OpenDictionary: the file that is damaged when a bucket of the
  // word file runs past its end or its 385 bytes without a last entry.
  // Lookups in such a file stay safe, but find little.
  std::optional<DictionaryError> FindDamage() const;

  // True when an entry of the word's bucket spells exactly `word`.
  bool FindInDictionary(std::string_view word) override;
  std::optional<std::uint16_t> FindEntry(std::string_view word) override;
  void ForEachStoredWord(const std::function<void(std::string_view)>& each) override;

  // errno of the last bucket read that failed (0 when none did); such a
  // lookup finds nothing and the bucket is read again next time.
  int ReadFailure() const { return readFailure_; }
  // Bucket reads made from the word file since it was opened.
  long BucketReads() const { return bucketReads_; }

 private:
  bool LoadBucket(int bucket);
  // Calls `each` with the flag word and the tokens of every entry of the
  // loaded bucket until it returns true; true when one did.
  template <class Each>
  bool ScanBucket(Each&& each) const;
  // The bucket of `bytes` ends in a last entry inside them.
  static bool BucketEnds(std::span<const std::uint8_t> bytes);
  void ReadWholeWordFile();

  ReadOnlyFile wordFile_;
  std::array<std::uint32_t, kBucketCount> hashIndex_{};
  std::array<std::uint8_t, kBucketBytes> bucketBuffer_{};
  std::vector<std::uint8_t> words_;  // the whole word file, when it could be read
  bool wordsInMemory_ = false;
  std::size_t bucketLength_ = 0;
  int cachedBucket_ = -1;
  int readFailure_ = 0;
  long bucketReads_ = 0;
};

}  // namespace dv
