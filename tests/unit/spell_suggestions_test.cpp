#include <gtest/gtest.h>

#include "spell/close_variants.h"
#include "spell/closeness.h"
#include "spell/suggestions.h"
#include "spell_test_support.h"

namespace dv {
namespace {

using test::SetFinder;
using Words = std::vector<std::string>;

// Knows every word: shows the raw order of generation.
class EveryWord : public WordFinder {
 public:
  bool FindInDictionary(std::string_view) override { return true; }
};

TEST(SpellSuggestions, LikeliestFirst) {
  SetFinder dict({"the", "tech", "eth", "tee", "yacht", "yachts", "February", "occasionally", "definite",
                  "that", "that's", "thank", "thanks", "lot", "allot", "fact", "infect", "don't", "done",
                  "dent", "Zeta", "brown", "brawn"});
  struct Case { const char* word; Words list; } cases[] = {
      // Swapped neighbours in a common word before the other single changes;
      // no string of two letters that is no word ("th", "te"); in the
      // typed word's case.
      {"teh", {"the", "tech", "tee", "eth", "eh"}},
      {"Teh", {"The", "Tech", "Tee", "Eth", "Eh"}},
      {"TEH", {"THE", "TECH", "TEE", "ETH", "EH"}},
      // A letter moved two places: two changes; "yachts" is three away.
      {"yatch", {"yacht"}},
      // A word stored only with a capital is offered so.
      {"febuary", {"February"}},
      {"ocasionaly", {"occasionally"}},
      // Two changes before an ending: the stored word given the ending back.
      {"definatly", {"definitely"}},
      // An apostrophe left out first.
      {"thats", {"that's", "that", "thank", "thanks", "thes"}},
      {"dont", {"don't", "dent", "done"}},
      // Two words written as one.
      {"alot", {"a lot", "allot", "lot"}},
      {"infact", {"in fact", "infect"}},
      {"brwn", {"brown", "brawn"}},
      {"thanx", {"thanks", "thank", "that"}},  // a sound-alike spelling
      {"zzzz", {}},
  };
  for (auto& c : cases) EXPECT_EQ(SuggestReplacements(dict, c.word), c.list) << c.word;
}

TEST(SpellSuggestions, AtMostThePageOfThirty) {
  // 256 words two changes from "abcd" (its second and fourth letters
  // replaced), none of them one change away.
  std::set<std::string, std::less<>> words;
  for (char p = 'k'; p <= 'z'; ++p)
    for (char q = 'k'; q <= 'z'; ++q) words.insert(std::string{'a', p, 'c', q});
  SetFinder dict(words);
  auto list = SuggestReplacements(dict, "abcd");
  EXPECT_EQ(list.size(), kShownSuggestions);
}

TEST(SpellSuggestions, WithinTwoChanges) {
  struct Case { const char* a; const char* b; bool near; } cases[] = {
      {"yatch", "yacht", true},     {"recieve", "receive", true},  {"abc", "abc", true},
      {"rember", "remember", true}, {"abcd", "badc", true},         {"abcd", "dcba", false},
      {"cat", "catalog", false},    {"publically", "publicly", true}, {"xyz", "abc", false},
  };
  for (auto& c : cases) EXPECT_EQ(WithinTwoChanges(c.a, c.b), c.near) << c.a << " " << c.b;
}

TEST(SpellSuggestions, ClosenessPrefersTheCommonSlips) {
  struct Case { const char* typed; const char* closer; const char* farther; } cases[] = {
      {"recieve", "receive", "relieve"},     // swapped neighbours
      {"begining", "beginning", "begins"},   // a doubled letter
      {"definately", "definitely", "defiantly"},  // a vowel for a vowel
      {"fotograph", "photograph", "autograph"},   // ph for f
      {"visable", "visible", "viable"},       // -able for -ible
      {"wich", "which", "rich"},              // the first letter kept
  };
  for (auto& c : cases)
    EXPECT_LT(Closeness(c.typed, c.closer), Closeness(c.typed, c.farther)) << c.typed;
  EXPECT_EQ(Closeness("Teh", "teh"), 0);
}

TEST(SpellSuggestions, EveryCandidateInGenerationOrder) {
  EveryWord all;
  // "ab": a -> e i o u s y, b -> n v; deletions; insertions between a and b; one swap.
  Words expected = {"eb", "ib", "ob", "ub", "sb", "yb", "an", "av", "b", "a"};
  for (char g : InsertLetters) expected.push_back(std::string("a") + g + "b");
  expected.push_back("ba");
  EXPECT_EQ(SingleChanges(all, "ab"), expected);
  // One character: only its deletion; no insertion, no swap.
  EXPECT_EQ(SingleChanges(all, "Q"), Words{""});
}

TEST(SpellSuggestions, ListStopsAtItsCapacity) {
  EveryWord all;
  auto list = SingleChanges(all, "abcdefghij");
  ASSERT_EQ(list.size(), kMaxSuggestions);
  EXPECT_EQ(list.front(), "ebcdefghij");
}

TEST(SpellSuggestions, AlternativesTable) {
  EXPECT_EQ(LetterAlternatives('a'), "eiousy");
  EXPECT_EQ(LetterAlternatives('e'), "aiouwry");
  EXPECT_EQ(LetterAlternatives('z'), "asxc");
  EXPECT_EQ(LetterAlternatives('A'), "");
  EXPECT_EQ(LetterAlternatives('\''), "");
  EXPECT_EQ(InsertLetters.size(), 21u);
}

}  // namespace
}  // namespace dv
