#include <gtest/gtest.h>

#include "spell/word_lookup.h"
#include "spell_test_support.h"

namespace dv {
namespace {

using test::SetFinder;
using Words = std::vector<std::string>;

TEST(SpellLookup, StemCandidatesInRuleOrder) {
  struct Case { const char* word; Words candidates; } cases[] = {
      {"tries", {"try", "tri", "trie"}},         // ies, es, s
      {"tried", {"try", "tri", "trie"}},         // ied, ed (both forms)
      {"happily", {"happi"}},                    // ly only
      {"making", {"mak", "make"}},
      {"carriers", {"carry", "carrier", "carri", "carrie"}},  // iers, s, ers (both)
      {"nations", {"nate", "nation"}},           // ions, s
      {"dog's", {"dog'", "dog"}},                // s, 's
      {"cat", {}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(MakeStemCandidates(c.word), c.candidates) << c.word;
  }
}

TEST(SpellLookup, LongWordKeepsItsWholeBase) {
  // Base forms are looked up whole: cutting them to a fixed length would
  // accept a long word from an unrelated shorter one.
  std::string base(39, 'q');
  EXPECT_EQ(MakeStemCandidates(base + "s"), Words{base});
  SetFinder prefixOnly({std::string(35, 'q')});
  EXPECT_FALSE(IsKnownWord(prefixOnly, base + "s"));
}

TEST(SpellLookup, KnownWords) {
  SetFinder dict({"happy", "try", "make", "hello", "Paris", "dog"});
  struct Case { const char* word; bool known; } cases[] = {
      {"happier", true}, {"happiest", true}, {"happiness", true}, {"happily", false},
      {"tries", true},   {"tried", true},    {"making", true},    {"makes", true},
      {"Hello", true},   {"HELLO", true},    {"hello", true},     {"HELLOS", true},
      {"Paris", true},   {"paris", false},   {"PARIS", false},    {"Paris's", false},
      {"DOG'S", true},   {"dogs", true},     {"cat", false},
      {"it", true},      {"a", true},        {"", true},          {"zq", true},
  };
  for (auto& c : cases) EXPECT_EQ(IsKnownWord(dict, c.word), c.known) << c.word;
}

// A dictionary whose entries do not name their endings (one built by an
// older release): an ending is taken where its spelling rule holds.
TEST(SpellLookup, EndingsFollowTheirSpellingRules) {
  SetFinder dict({"run", "stop", "quit", "visit", "make", "see", "agree", "try", "play", "box", "value",
                  "genera", "basic", "true", "bet", "writ", "happy", "full", "ox", "dog"});
  struct Case { const char* word; bool known; } cases[] = {
      // a short vowel's consonant doubles in one syllable only
      {"runing", false}, {"stoped", false}, {"beter", false}, {"writen", false}, {"quiting", false},
      {"visiting", true}, {"visited", true}, {"oxen", true},
      // e dropped before a vowel, kept after ee before -ing
      {"making", true}, {"makeing", false}, {"maked", true}, {"seeing", true}, {"seing", false},
      {"agreed", true}, {"valuees", false}, {"values", true},
      // y turned into i after a consonant only
      {"tried", true}, {"tryed", false}, {"tries", true}, {"trys", false}, {"played", true},
      {"plaied", false}, {"happiness", true}, {"happyness", false}, {"happyly", false},
      // -es after a hissing sound or o, -s not
      {"boxes", true}, {"boxs", false}, {"doges", false}, {"dogs", true},
      // -ly not after a, i, o, u, ll or ic
      {"generaly", false}, {"basicly", false}, {"fullly", false}, {"truely", true},
  };
  for (auto& c : cases) EXPECT_EQ(IsKnownWord(dict, c.word), c.known) << c.word;
}

TEST(SpellLookup, ShortWordsNeedNoLookupAndLowerCaseIsTriedOnce) {
  SetFinder dict({});
  EXPECT_TRUE(IsKnownWord(dict, "it"));
  EXPECT_TRUE(IsKnownWord(dict, "a"));
  EXPECT_EQ(dict.lookups, 0);
  EXPECT_FALSE(IsKnownWord(dict, "cat"));  // as written (already small letters), no rule applies
  EXPECT_EQ(dict.lookups, 1);
}

TEST(SpellLookup, CuttingALineIntoWords) {
  struct Case { const char* line; Words words; } cases[] = {
      {"the cost was $42.50, or 42nd-best", {"the", "cost", "was", "or", "nd", "best"}},
      {"well-known don't", {"well", "known", "don't"}},
      {"  lead\tand trail  ", {"lead", "and", "trail"}},
      {"caf\x82 na\xefve\x7f", {"caf\x82", "na\xefve\x7f"}},  // bytes 127 and up stay in words
      {"(a)[b]{c}<d>|e~f^g_h`i@j\"k", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}},
      {"\x03" "4red\x03" "0", {"red"}},  // colour codes separate: byte 3 and the digit
      {"12 345 !!", {}},
      {"", {}},
  };
  for (auto& c : cases) {
    std::string split = SplitWords(c.line);
    Words got;
    for (auto w = NextWord(split, 1); w; w = NextWord(split, w->NextColumn())) got.push_back(w->word);
    EXPECT_EQ(got, c.words) << c.line;
  }
  // Control bytes 0, 10, 13 and 27 to 31 are not separators.
  EXPECT_EQ(SplitWords(std::string("a\0b\nc\rd\x1b" "e\x1f", 10)), std::string("a\0b\nc\rd\x1b" "e\x1f", 10));
}

TEST(SpellLookup, NextWordGivesColumns) {
  std::string split = SplitWords("  ab, cd");
  auto first = NextWord(split, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->column, 3);
  EXPECT_EQ(first->NextColumn(), 6);
  auto second = NextWord(split, first->NextColumn());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->column, 7);
  EXPECT_EQ(second->word, "cd");
  EXPECT_FALSE(NextWord(split, second->NextColumn()));
  EXPECT_FALSE(NextWord(split, 100));
  EXPECT_EQ(NextWord(split, 4)->word, "b");  // from inside a word: the rest of it
}

}  // namespace
}  // namespace dv
