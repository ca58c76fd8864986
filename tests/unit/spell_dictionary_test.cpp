/*
 * Exercises the dictionary reader from the outside: helpers build the bytes of a HASH index and of
 * a word file by hand, each test writes them to a scratch directory, opens it and looks words up.
 * The index holds one offset for each bucket, and a bucket is a run of entries that ends at one
 * marked last. Sound files come from the builder, damaged ones from the helpers. A seam placed
 * under the reads counts them and makes chosen ones fail or come up short, so the tests can tell
 * damaged content, a failed read and a word that is merely absent apart.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "spell/dictionary.h"
#include "spell/dictionary_builder.h"
#include "spell/spell_checker.h"
#include "spell/stored_words.h"
#include "spell/token_table.h"
#include "spell_test_support.h"

namespace dv {
namespace {

using test::TempDir;
using test::WriteBytes;

// Returns the bytes of an index: a four-byte offset for each bucket, lowest byte first, so 100000
// (0x186a0) is stored as a0 86 01 00. Each slot gets `all` except `bucket`, which gets `offset`;
// the default -1 matches no slot, so Offsets(0) sends every bucket to the start of the word file.
std::string Offsets(std::uint32_t all, int bucket = -1, std::uint32_t offset = 0) {
  std::string hash;
  for (int b = 0; b < kBucketCount; ++b) {
    std::uint32_t v = b == bucket ? offset : all;
    for (int i = 0; i < 4; ++i) hash += char((v >> (8 * i)) & 0xff);
  }
  return hash;
}

// An entry is a three-byte header, then the tokens: a zero byte, a byte with 0x80 set when the
// entry closes its bucket, and the token count. The encoder's result is used unchecked, so the
// word must be one that tokens can spell, in at most 255 of them.
std::string Entry(std::string_view word, bool last) {
  auto tokens = EncodeFewestTokens(word);
  std::string e{'\0', last ? char(0x80) : '\0', char(tokens->size())};
  return e + std::string(tokens->begin(), tokens->end());
}

std::string EmptyEntries(int count) {  // entries of no tokens and no last mark
  return std::string(3 * std::size_t(count), '\0');
}

// Unmarked entries spelling "!!!..." that take exactly `bytes` bytes (at least 3).
std::string Filler(std::size_t bytes) {
  std::string out;
  while (bytes > 0) {
    std::size_t count = std::min<std::size_t>(bytes - 3, 255);
    // A rest of one or two bytes could not hold a header, and bytes - 3 would wrap round in the
    // next turn. With 259 bytes the first count of 255 would leave 1; dropping it to 252 uses 255
    // bytes and leaves 4, enough for a header and one token.
    if (bytes - (count + 3) > 0 && bytes - (count + 3) < 3) count -= 3;
    out += std::string{'\0', '\0', char(count)} + std::string(count, char(59));
    bytes -= count + 3;
  }
  return out;
}

// Bucket 2112, which "aba" shares: the first pair gives 0x6162, the last letter turns that into
// 0x6101 for "abc" and 0x6103 for "aba", and the shift by two drops the only bits that differ.
const int kAbc = BucketOf("abc");

TEST(SpellDictionary, FindsBuiltWordsCaseSensitively) {
  TempDir dir;
  ASSERT_EQ(WriteDictionary(dir.Path(), BuildDictionary({"hello", "Paris", "abc", "aba"})), 0);
  Dictionary dict;
  ASSERT_FALSE(dict.OpenDictionary(dir.Path()));
  EXPECT_TRUE(dict.FindInDictionary("hello"));
  EXPECT_TRUE(dict.FindInDictionary("Paris"));
  EXPECT_FALSE(dict.FindInDictionary("paris"));
  EXPECT_FALSE(dict.FindInDictionary("Hello"));
  EXPECT_FALSE(dict.FindInDictionary("hell"));
  EXPECT_FALSE(dict.FindInDictionary(""));  // the empty entry never matches
}

TEST(SpellDictionary, StoredWordsAreListedOnceEach) {
  TempDir dir;
  ASSERT_EQ(WriteDictionary(dir.Path(), BuildDictionary({"hello", "Paris", "abc", "aba"})), 0);
  Dictionary dict;
  ASSERT_FALSE(dict.OpenDictionary(dir.Path()));
  // Group takes the first letter in lower case, so "Paris" is found under 'p', while `stored`
  // keeps the spelling of the file and `lower` the folded one.
  StoredWords stored(dict);
  std::vector<std::string> listed;
  for (char first : std::string("hpa"))
    for (std::size_t length = 3; length <= 5; ++length)
      for (const auto& w : stored.Group(first, length)) listed.push_back(w.stored);
  EXPECT_EQ(listed, (std::vector<std::string>{"hello", "Paris", "aba", "abc"}));
  EXPECT_EQ(stored.Group('p', 5).front().lower, "paris");
  // Every slot of this index points at the one bucket: still listed once.
  WriteBytes(dir.Path() + "HASH", Offsets(0));
  WriteBytes(dir.Path() + "DARIVIDI.DIC", Entry("abc", false) + Entry("aba", true));
  // Opening again on the same object must replace the built dictionary with the two files just
  // written.
  ASSERT_FALSE(dict.OpenDictionary(dir.Path()));
  EXPECT_EQ(StoredWords(dict).Group('a', 3).size(), 2u);
}

TEST(SpellDictionary, OneBucketCache) {
  TempDir dir;
  WriteBytes(dir.Path() + "HASH", Offsets(0));
  WriteBytes(dir.Path() + "DARIVIDI.DIC", Entry("abc", false) + Entry("aba", true));
  Dictionary dict;
  ASSERT_FALSE(dict.OpenDictionary(dir.Path()));
  EXPECT_TRUE(dict.FindInDictionary("abc"));
  EXPECT_TRUE(dict.FindInDictionary("abc"));
  EXPECT_TRUE(dict.FindInDictionary("aba"));  // "aba" shares the bucket of "abc"
  ASSERT_EQ(BucketOf("aba"), kAbc);
  EXPECT_EQ(dict.BucketReads(), 1);
  // "zzzz" falls in bucket 61. Its slot holds the same offset as that of "abc", yet the read count
  // goes up: the cache goes by bucket number, not by position in the file.
  EXPECT_FALSE(dict.FindInDictionary("zzzz"));
  EXPECT_EQ(dict.BucketReads(), 2);
  ASSERT_FALSE(dict.OpenDictionary(dir.Path()));  // a new pass forgets the cache
  EXPECT_TRUE(dict.FindInDictionary("abc"));
  EXPECT_EQ(dict.BucketReads(), 1);
}

TEST(SpellDictionary, DamagedWordFileNeverReadsOutsideTheBucket) {
  // Every case looks up "abc"; none may crash, read past its bytes or loop.
  std::string abc = Entry("abc", true);
  // The last two cases need these filler sizes when the entry for "abc" takes six bytes, a header
  // and three tokens: 385 - 6 and 386 - 6.
  ASSERT_EQ(Filler(379).size(), 379u);
  ASSERT_EQ(Filler(380).size(), 380u);
  // A bucket is searched for at most 385 bytes, so an entry ending on byte 385 is found and one
  // ending a byte later is not. 128 empty entries fill 384 bytes, which leaves only the first byte
  // of the next header inside. Literals that hold a zero byte are given an explicit length, as
  // they would otherwise end there.
  struct Case { const char* name; std::string hash; std::string words; bool found; } cases[] = {
      {"sound", Offsets(0), abc, true},
      {"first entry marked last holds the bucket's only word", Offsets(0),
       Entry("abc", true) + Entry("aba", true), true},
      {"offset beyond the file", Offsets(0, kAbc, 100000), abc, false},
      {"offset at the largest value", Offsets(0, kAbc, 0xffffffff), abc, false},
      {"empty word file", Offsets(0), "", false},
      {"entry header cut short", Offsets(0), std::string("\0\x80", 2), false},
      {"token count past the end of the file", Offsets(0), std::string("\0\x80\xff", 3) + "\x21", false},
      {"no last mark anywhere", Offsets(0), EmptyEntries(200), false},
      {"word after 385 bytes without a mark", Offsets(0), EmptyEntries(128) + abc, false},
      {"entry ending at byte 385", Offsets(0), Filler(385 - abc.size()) + abc, true},
      {"entry ending at byte 386", Offsets(0), Filler(386 - abc.size()) + abc, false},
  };
  for (auto& c : cases) {
    TempDir dir;
    WriteBytes(dir.Path() + "HASH", c.hash);
    WriteBytes(dir.Path() + "DARIVIDI.DIC", c.words);
    Dictionary dict;
    ASSERT_FALSE(dict.OpenDictionary(dir.Path())) << c.name;
    EXPECT_EQ(dict.FindInDictionary("abc"), c.found) << c.name;
    // Damaged content is not a failed read: the lookup just answers no, and the error number stays
    // 0.
    EXPECT_EQ(dict.ReadFailure(), 0) << c.name;
  }
}

TEST(SpellDictionary, FilesThatCannotServe) {
  using Kind = DictionaryError::Kind;
  // `hash` only says whether the file exists; its content is `hashSize` zero bytes. The size has
  // to be exactly kHashFileSize, so one byte either way counts as damage.
  struct Case { const char* name; const char* hash; std::size_t hashSize; bool words; Kind kind;
                const char* file; } cases[] = {
      {"no HASH", nullptr, 0, true, Kind::CannotOpen, "HASH"},
      {"no word file", "", kHashFileSize, false, Kind::CannotOpen, "DARIVIDI.DIC"},
      {"HASH cut short", "", 100, true, Kind::Damaged, "HASH"},
      {"HASH empty", "", 0, true, Kind::Damaged, "HASH"},
      {"HASH one byte short", "", kHashFileSize - 1, true, Kind::Damaged, "HASH"},
      {"HASH one byte long", "", kHashFileSize + 1, true, Kind::Damaged, "HASH"},
  };
  for (auto& c : cases) {
    TempDir dir;
    if (c.hash) WriteBytes(dir.Path() + "HASH", std::string(c.hashSize, '\0'));
    if (c.words) WriteBytes(dir.Path() + "DARIVIDI.DIC", Entry("abc", true));
    Dictionary dict;
    auto error = dict.OpenDictionary(dir.Path());
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->kind, c.kind) << c.name;
    EXPECT_EQ(error->fileName, c.file) << c.name;
    // A dictionary that failed to open must still answer lookups, with no, although the word file
    // may hold the word.
    EXPECT_FALSE(dict.FindInDictionary("abc")) << c.name;
  }
  TempDir dir;  // a directory where HASH should be: opens, but cannot be read
  ASSERT_EQ(::mkdir((dir.Path() + "HASH").c_str(), 0755), 0);
  auto error = Dictionary().OpenDictionary(dir.Path());
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, DictionaryError::Kind::ReadFailed);
  EXPECT_EQ(error->err, EISDIR);
}

TEST(SpellDictionary, FileNamesInAnyCase) {
  TempDir dir;
  WriteBytes(dir.Path() + "hash", Offsets(0));
  WriteBytes(dir.Path() + "darividi.dic", Entry("abc", true));
  Dictionary dict;
  ASSERT_FALSE(dict.OpenDictionary(dir.Path()));
  EXPECT_TRUE(dict.FindInDictionary("abc"));
}

TEST(SpellDictionary, MissingFileNotice) {
  DictionaryError error{DictionaryError::Kind::CannotOpen, "DARIVIDI.DIC", ENOENT};
  // The directory brings its own closing slash; the notice adds the space before it and the full
  // stop after the file name.
  EXPECT_EQ(DictionaryNotice(error, "/bbs/DICT/", "Cannot open", "Line two", "Line three"),
            (std::vector<std::string>{"Cannot open /bbs/DICT/DARIVIDI.DIC.", "Line two", "Line three"}));
}

// Fails the n-th read (and the `alsoFailAt`-th, when given), or delivers at
// most one byte per call.
class FaultySeam : public ReadSeam {
 public:
  explicit FaultySeam(int failAt, bool trickle = false, int alsoFailAt = 0)
      : failAt_(failAt), alsoFailAt_(alsoFailAt), trickle_(trickle) {}
  long ReadAt(int fd, void* buffer, std::size_t size, std::int64_t offset) override {
    // Counted before the comparison, so the first read is number 1 and a `failAt` of 0 never fails
    // one. Failed reads count too.
    ++calls_;
    if (calls_ == failAt_ || calls_ == alsoFailAt_) {
      errno = EIO;
      return -1;
    }
    // The smaller of the size and 1 keeps a request for no bytes at none.
    return ReadSeam::ReadAt(fd, buffer, trickle_ ? std::min<std::size_t>(size, 1) : size, offset);
  }
  int Calls() const { return calls_; }

 private:
  int failAt_;
  int alsoFailAt_;
  bool trickle_;
  int calls_ = 0;
};

// Read 1 is HASH, read 2 the whole word file. When that fails the buckets are
// read one by one, so the loop runs again with read 2 failing to reach them.
TEST(SpellDictionary, FaultLoopOverEveryRead) {
  TempDir dir;
  std::vector<std::string> words = {"apple", "banana", "cherry", "damson", "elder", "fig's"};
  ASSERT_EQ(WriteDictionary(dir.Path(), BuildDictionary(words)), 0);
  for (int wholeReadFails : {0, 2}) {
    for (int failAt = 1;; ++failAt) {
      // That read already fails in this round through `alsoFailAt`, so failing it again would add
      // no case. In the round with 0 nothing is skipped, as failAt starts at 1.
      if (failAt == wholeReadFails) continue;
      FaultySeam seam(failAt, false, wholeReadFails);
      Dictionary dict;
      if (auto error = dict.OpenDictionary(dir.Path(), seam)) {
        EXPECT_EQ(error->kind, DictionaryError::Kind::ReadFailed);
        EXPECT_EQ(error->err, EIO);
        continue;
      }
      // True when the failing read happened while opening and opening succeeded all the same, by
      // falling back to single buckets.
      bool faultInOpen = seam.Calls() >= failAt;
      int missed = 0;
      for (const auto& w : words) missed += !dict.FindInDictionary(w);
      // Either opening absorbed the fault, or failAt lies beyond the last read made. In both cases
      // every word must be found; only the second ends the loop.
      if (faultInOpen || seam.Calls() < failAt) {  // no lookup met the fault
        EXPECT_EQ(missed, 0) << failAt;
        EXPECT_EQ(dict.ReadFailure(), 0) << failAt;
        if (!faultInOpen) break;  // the loop has covered every read
        continue;
      }
      // One failed bucket read costs exactly one lookup, and its error number is kept for the
      // caller.
      EXPECT_EQ(missed, 1) << failAt;
      EXPECT_EQ(dict.ReadFailure(), EIO) << failAt;
      // The fault is now behind the counter, so a second round must find every word. It would not
      // if the failed bucket had been cached as empty.
      for (const auto& w : words)
        EXPECT_TRUE(dict.FindInDictionary(w)) << w << " after fault " << failAt;
    }
  }
}

TEST(SpellDictionary, ShortReadsAreCompleted) {
  TempDir dir;
  ASSERT_EQ(WriteDictionary(dir.Path(), BuildDictionary({"apple", "banana"})), 0);
  // No read fails here, but each delivers a single byte, so the reader has to go on asking until
  // it has the whole amount.
  FaultySeam trickle(0, true);
  Dictionary dict;
  ASSERT_FALSE(dict.OpenDictionary(dir.Path(), trickle));
  EXPECT_TRUE(dict.FindInDictionary("banana"));
  EXPECT_FALSE(dict.FindInDictionary("cherry"));
}

// The start looks at HASH alone; the first pass reads the word file whole
// and finds a damaged one, naming the file either way.
TEST(SpellDictionary, DamageIsFoundAndNamed) {
  using Kind = DictionaryError::Kind;
  std::string random;
  std::uint32_t seed = 28;
  // A fixed seed gives the same bytes on each run. The top byte is taken because the low bits of
  // such a generator repeat after short periods.
  for (int i = 0; i < 200000; ++i) random += char((seed = seed * 1103515245u + 12345u) >> 24);
  std::vector<std::string> words;  // enough to fill most buckets
  // Counts through three letters, the first changing fastest: 27 gives "bbax". After 26 * 26 * 26
  // = 17576 words the sequence starts over, so the last 2424 are duplicates that the builder has
  // to cope with.
  for (int i = 0; i < 20000; ++i)
    words.push_back(std::string{char('a' + i % 26), char('a' + i / 26 % 26), char('a' + i / 676 % 26), 'x'});
  TempDir built;
  ASSERT_EQ(WriteDictionary(built.Path(), BuildDictionary(words)), 0);
  const std::string goodHash = test::ReadBytes(built.Path() + "HASH");
  struct Case {
    const char* name;
    std::string hash, words;
    std::optional<std::string> atStart, atFirstPass;  // the damaged file's name, if any
  } cases[] = {
      {"sound", goodHash, test::ReadBytes(built.Path() + "DARIVIDI.DIC"), {}, {}},
      {"random word file", goodHash, random, {}, "DARIVIDI.DIC"},
      {"random HASH", random.substr(0, kHashFileSize), random, "HASH", "HASH"},
      {"offset past the word file", Offsets(0, kAbc, 100000), Entry("abc", true), "HASH", "HASH"},
      {"bucket without a last entry", Offsets(0), EmptyEntries(200), {}, "DARIVIDI.DIC"},
      {"word file cut inside an entry", Offsets(0), Entry("abc", true).substr(0, 4), {}, "DARIVIDI.DIC"},
  };
  for (auto& c : cases) {
    TempDir dir;
    WriteBytes(dir.Path() + "HASH", c.hash);
    WriteBytes(dir.Path() + "DARIVIDI.DIC", c.words);
    FaultySeam counting(0);
    auto start = CheckDictionaryFiles(dir.Path(), counting);
    // One read has to be enough even for the offset past the word file, so that case is settled
    // without reading any of the words.
    EXPECT_EQ(counting.Calls(), 1) << c.name << ": the start reads HASH alone";
    EXPECT_EQ(start ? std::optional(start->fileName) : std::nullopt, c.atStart) << c.name;
    if (start) {
      EXPECT_EQ(start->kind, Kind::Damaged) << c.name;
    }
    // The same files again, now through the checker, whose opening also examines the entries. No
    // word list exists in this directory.
    SpellChecker checker(dir.Path(), "TEMP.DIC", dir.Path());
    auto pass = checker.OpenDictionary();
    EXPECT_EQ(pass ? std::optional(pass->fileName) : std::nullopt, c.atFirstPass) << c.name;
    if (pass) {
      EXPECT_EQ(pass->kind, Kind::Damaged) << c.name;
      // Needs a word of three letters, since shorter ones count as known without a lookup.
      EXPECT_FALSE(checker.IsKnownWord("abc")) << c.name;
    }
  }
}

}  // namespace
}  // namespace dv
