#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "common/text.h"
#include "platform/files.h"
#include "spell/dictionary.h"
#include "spell/dictionary_builder.h"
#include "spell/word_lookup.h"
#include "spell_test_support.h"

namespace dv {
namespace {

using test::TempDir;

// Every bucket of a built pair of files starts with a valid entry and ends
// with a marked one within kBucketBytes; returns the largest bucket.
std::size_t CheckLayout(const BuiltDictionary& built) {
  EXPECT_EQ(built.hashFile.size(), kHashFileSize);
  std::size_t largest = 0;
  for (int b = 0; b < kBucketCount; ++b) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&built.hashFile[4 * b]);
    std::size_t start = p[0] | p[1] << 8 | p[2] << 16 | std::size_t(p[3]) << 24;
    std::size_t pos = start;
    bool marked = false;
    while (!marked && pos + 3 <= built.wordFile.size()) {
      marked = std::uint8_t(built.wordFile[pos + 1]) & 0x80;
      pos += 3 + std::uint8_t(built.wordFile[pos + 2]);
    }
    EXPECT_TRUE(marked) << "bucket " << b;
    EXPECT_LE(pos - start, kBucketBytes) << "bucket " << b;
    EXPECT_LE(pos, built.wordFile.size()) << "bucket " << b;
    largest = std::max(largest, pos - start);
  }
  return largest;
}

TEST(SpellBuilder, StoresOnlyWhatTheLookupCannotDerive) {
  BuiltDictionary built = BuildDictionary(
      {"happier", "Happy", "happy", "HAPPY", "happiest", "  hello\t", "Hello", "hello", "",
       "Paris", "Paris's", "ox", "I"});
  const BuildReport& r = built.report;
  EXPECT_EQ(r.wordsRead, 12);
  EXPECT_EQ(r.distinctWords, 11);
  EXPECT_EQ(r.stored, 4);  // happy, hello, Paris, Paris's (the ending rules lower-case first)
  EXPECT_EQ(r.knownWithoutEntry, 7);
  EXPECT_TRUE(r.leftOut.empty());
  CheckLayout(built);

  TempDir dir;
  ASSERT_EQ(WriteDictionary(dir.Path(), built), 0);
  Dictionary dict;
  ASSERT_FALSE(dict.OpenDictionary(dir.Path()));
  for (const char* w : {"happy", "hello", "Paris", "Paris's"}) EXPECT_TRUE(dict.FindInDictionary(w)) << w;
  for (const char* w : {"Happy", "happier", "Hello"}) EXPECT_FALSE(dict.FindInDictionary(w)) << w;
}

TEST(SpellBuilder, LeavesOutWhatItCannotStoreAndSaysWhy) {
  std::string tooLong(256, 'q');
  BuildReport r = BuildDictionary({"caf\xc3\xa9", "x1y", "well-known", tooLong, "fine"}).report;
  EXPECT_EQ(r.stored, 1);
  std::vector<std::pair<std::string, std::string>> got;
  for (auto& w : r.leftOut) got.push_back({w.word, w.reason});
  std::sort(got.begin(), got.end());
  std::vector<std::pair<std::string, std::string>> want = {
      {"caf\xc3\xa9", "holds character 195, which no token spells"},
      {tooLong, "longer than 255 characters"},
      {"well-known", "holds a character that separates words, so it is never looked up"},
      {"x1y", "holds character 49, which no token spells"},
  };
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
}

TEST(SpellBuilder, FullBucketLeavesWordsOutAndKeepsTheLimit) {
  // Six-letter words of letters that end no rule and start no token, all in
  // one bucket: far more than 385 bytes of them, and none derives another.
  const char letters[] = "zqxjkwbp";
  std::vector<std::string> same;
  std::string w(6, 'z');
  for (int n = 0; n < (1 << 18); ++n) {
    for (int i = 0, v = n; i < 6; ++i, v /= 8) w[i] = letters[v % 8];
    if (BucketOf(w) == BucketOf("zzzzzz")) same.push_back(w);
  }
  ASSERT_GT(same.size() * 9, kBucketBytes);  // each entry: 3 bytes and 6 tokens
  BuiltDictionary built = BuildDictionary(same);
  EXPECT_LE(CheckLayout(built), kBucketBytes);
  EXPECT_EQ(built.report.stored, long(kBucketBytes / 9));
  ASSERT_EQ(built.report.leftOut.size(), same.size() - kBucketBytes / 9);
  for (auto& l : built.report.leftOut) EXPECT_EQ(l.reason, "no room left in its bucket");
}

// How a reader that ignores the ending bits looks a word up: as written, in
// small letters, or any base form the ending table makes.
bool KnownToAnOlderReader(WordFinder& dict, const std::string& word) {
  if (word.size() <= 2 || dict.FindInDictionary(word) || dict.FindInDictionary(LowerAscii(word))) return true;
  for (const auto& base : MakeStemCandidates(LowerAscii(word)))
    if (dict.FindInDictionary(base)) return true;
  return false;
}

TEST(SpellBuilder, StoredWordsTakeTheEndingsTheListGivesThem) {
  TempDir dir;
  ASSERT_EQ(WriteDictionary(dir.Path(), BuildDictionary({"run", "runs", "running", "make", "making",
                                                          "try", "tried", "what", "what's", "wisp"})),
            0);
  Dictionary dict;
  ASSERT_FALSE(dict.OpenDictionary(dir.Path()));
  struct Case { const char* word; bool known; } cases[] = {
      {"runs", true},  {"running", true}, {"making", true}, {"tried", true},   {"what's", true},
      {"runing", false}, {"maked", false}, {"makes", false}, {"tries", false}, {"whats", false},
      {"wisper", false}, {"makeing", false},
  };
  for (auto& c : cases) EXPECT_EQ(IsKnownWord(dict, c.word), c.known) << c.word;
  // Each entry says it names its endings; "make" takes -ing, nothing else.
  EXPECT_EQ(dict.FindEntry("make"), kEndingsBit | EndingBit(EndingFamily::Ing));
  EXPECT_EQ(dict.FindEntry("wisp"), kEndingsBit);
}

// The shipped list: every word written in plain ASCII is known in the case it
// was listed; only words with letters no token spells are left out.
TEST(SpellBuilder, RoundTripOverTheSystemWordList) {
  const char* path = "/usr/share/dict/american-english";
  auto lines = ReadTextFile(path);
  if (!lines) GTEST_SKIP() << "no word list at " << path << " (Debian package wamerican)";
  BuiltDictionary built = BuildDictionary(*lines);
  const BuildReport& r = built.report;
  CheckLayout(built);
  TempDir dir;
  ASSERT_EQ(WriteDictionary(dir.Path(), built), 0);
  Dictionary dict;
  ASSERT_FALSE(dict.OpenDictionary(dir.Path()));

  std::set<std::string> leftOut;
  for (const auto& l : r.leftOut) {
    leftOut.insert(l.word);
    EXPECT_TRUE(std::any_of(l.word.begin(), l.word.end(), [](char c) { return c & 0x80; }))
        << l.word << ": " << l.reason;
  }
  long unknown = 0, unknownToOlderReaders = 0;
  for (const auto& line : *lines) {
    std::string word = Trim(line);
    if (word.empty() || leftOut.count(word)) continue;
    if (!IsKnownWord(dict, word) && ++unknown < 10) ADD_FAILURE() << "not known: " << word;
    if (!KnownToAnOlderReader(dict, word) && ++unknownToOlderReaders < 10)
      ADD_FAILURE() << "not known to an older reader: " << word;
  }
  EXPECT_EQ(unknown, 0);
  EXPECT_EQ(unknownToOlderReaders, 0);
  // The slips an ending joined without its spelling rule makes, and words
  // of an ending the list does not give the stored word, are questioned.
  for (const char* slip : {"runing", "swiming", "geting", "bigest", "shoping", "omited", "transfered",
                           "generaly", "beter", "writen", "burgler", "wisper", "defineed", "enableed",
                           "giveen", "saveed", "valuees", "arrivees", "caled", "nuber", "thier"})
    EXPECT_FALSE(IsKnownWord(dict, slip)) << slip;
  EXPECT_EQ(dict.ReadFailure(), 0);
  EXPECT_LT(built.wordFile.size(), 460000u);  // about half of what storing every word takes
  std::printf("words read %ld, stored %ld, known without entry %ld, left out %zu; "
              "DARIVIDI.DIC %zu bytes\n",
              r.wordsRead, r.stored, r.knownWithoutEntry, r.leftOut.size(), built.wordFile.size());
}

}  // namespace
}  // namespace dv
