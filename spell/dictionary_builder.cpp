#include "spell/dictionary_builder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "common/text.h"
#include "platform/files.h"
#include "spell/dictionary_format.h"
#include "spell/token_table.h"
#include "spell/word_lookup.h"

namespace dv {

namespace {

// The words placed so far, bucket by bucket, answering lookups the way the
// finished files will.
class WordStore : public WordFinder {
 public:
  bool FindInDictionary(std::string_view word) override { return words_.count(std::string(word)); }
  std::optional<std::uint16_t> FindEntry(std::string_view word) override {
    auto at = words_.find(std::string(word));
    if (at == words_.end()) return std::nullopt;
    const auto& bucket = buckets_[at->second.bucket];
    return std::uint16_t(bucket[at->second.offset] | bucket[at->second.offset + 1] << 8);
  }

  // False when the bucket has no room left for the entry.
  bool Place(const std::string& word, const std::vector<std::uint8_t>& tokens) {
    const int b = BucketOf(word);
    auto& bucket = buckets_[b];
    std::size_t used = bucket.size();
    if (used + kEntryHeaderBytes + tokens.size() > kBucketBytes) return false;
    bucket.push_back(0);  // flag word, little-endian; the last mark is set when laid out
    bucket.push_back(std::uint8_t(kEndingsBit >> 8));
    bucket.push_back(std::uint8_t(tokens.size()));
    bucket.insert(bucket.end(), tokens.begin(), tokens.end());
    lastEntry_[b] = used;
    words_.emplace(word, Location{b, used});
    return true;
  }

  // The stored word takes the endings of `family` from now on.
  void AddEnding(const std::string& word, EndingFamily family) {
    const Location& at = words_.at(word);
    std::uint16_t bit = EndingBit(family);
    buckets_[at.bucket][at.offset] |= std::uint8_t(bit & 0xff);
    buckets_[at.bucket][at.offset + 1] |= std::uint8_t(bit >> 8);
  }

  void LayOut(std::string& hashFile, std::string& wordFile) const;

 private:
  struct Location {
    int bucket;
    std::size_t offset;  // of the entry's flag word in its bucket
  };
  std::unordered_map<std::string, Location> words_;
  std::array<std::vector<std::uint8_t>, kBucketCount> buckets_;
  std::array<std::size_t, kBucketCount> lastEntry_{};
};

void PutOffset(std::string& hashFile, int bucket, std::size_t offset) {
  for (int i = 0; i < 4; ++i) hashFile[4 * bucket + i] = char((offset >> (8 * i)) & 0xff);
}

void WordStore::LayOut(std::string& hashFile, std::string& wordFile) const {
  hashFile.assign(kHashFileSize, '\0');
  // The shared empty entry: no tokens, last mark set.
  wordFile.assign({'\0', char(kLastEntryBit >> 8), '\0'});
  for (int b = 0; b < kBucketCount; ++b) {
    if (buckets_[b].empty()) continue;  // offset 0: the empty entry
    PutOffset(hashFile, b, wordFile.size());
    std::string bytes(buckets_[b].begin(), buckets_[b].end());
    bytes[lastEntry_[b] + 1] = char(bytes[lastEntry_[b] + 1] | char(kLastEntryBit >> 8));
    wordFile += bytes;
  }
}

// The word of a line of the list, without blanks or tabs around it.
std::string WordOfLine(std::string_view line) {
  std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(line.substr(first, line.find_last_not_of(" \t") - first + 1));
}

int Capitals(const std::string& word) {
  return int(std::count_if(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// Why the word cannot be stored at all, or nullopt.
std::optional<std::string> Unstorable(const std::string& word) {
  if (word.size() > kMaxWordLength) return "longer than 255 characters";
  static const auto spellable = [] {
    std::array<bool, 256> single{};
    for (auto token : TokenTable)
      if (token.size() == 1) single[static_cast<unsigned char>(token[0])] = true;
    return single;
  }();
  for (unsigned char c : word)
    if (!spellable[c]) return "holds character " + Decimal(c) + ", which no token spells";
  if (SplitWords(word).find(' ') != std::string::npos)
    return "holds a character that separates words, so it is never looked up";
  return std::nullopt;
}

}  // namespace

BuiltDictionary BuildDictionary(const std::vector<std::string>& lines) {
  BuiltDictionary built;
  BuildReport& report = built.report;
  std::vector<std::string> words;
  for (const auto& line : lines) {
    std::string word = WordOfLine(line);
    if (word.empty()) continue;
    ++report.wordsRead;
    words.push_back(std::move(word));
  }
  // Shortest first, fewer capitals first, then in byte order (for a
  // reproducible file); the key is worked out once per word.
  std::vector<std::pair<std::pair<std::size_t, int>, std::string>> keyed;
  keyed.reserve(words.size());
  for (auto& w : words) keyed.emplace_back(std::pair{w.size(), Capitals(w)}, std::move(w));
  std::sort(keyed.begin(), keyed.end());
  keyed.erase(std::unique(keyed.begin(), keyed.end()), keyed.end());
  report.distinctWords = long(keyed.size());

  WordStore store;
  for (const auto& [key, word] : keyed) {
    if (auto reason = Unstorable(word)) {
      report.leftOut.push_back({word, *reason});
    } else if (IsKnownWord(store, word)) {
      ++report.knownWithoutEntry;
    } else if (auto stem = FindStem(store, LowerAscii(word), true)) {
      store.AddEnding(stem->base, stem->family);
      ++report.knownWithoutEntry;
    } else if (store.Place(word, *EncodeFewestTokens(word))) {
      ++report.stored;
    } else {
      report.leftOut.push_back({word, "no room left in its bucket"});
    }
  }
  store.LayOut(built.hashFile, built.wordFile);
  return built;
}

int WriteDictionary(const std::string& dir, const BuiltDictionary& built) {
  if (int err = ReplaceFile(dir + std::string(kWordFileName), built.wordFile)) return err;
  return ReplaceFile(dir + std::string(kHashFileName), built.hashFile);
}

}  // namespace dv
