#include <gtest/gtest.h>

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

TEST(SpellSuggestions, OrderOfTheFourKinds) {
  SetFinder dict({"the", "tech", "eth", "tee"});
  struct Case { const char* word; Words list; } cases[] = {
      // wrong letter (none known), deletions (two letters: always known),
      // insertion, swaps
      {"teh", {"eh", "th", "te", "tech", "eth", "the"}},
      // The capital is never replaced; Tech, eTh and The are known through
      // their lower-case forms.
      {"Teh", {"eh", "Th", "Te", "Tech", "eTh", "The"}},
      // A doubled letter deleted twice is listed once, at its first place;
      // "ther" is known through the ending "er" and the base "the".
      {"thee", {"ther", "tee", "the"}},
      {"zzzz", {}},
  };
  for (auto& c : cases) EXPECT_EQ(SuggestReplacements(dict, c.word), c.list) << c.word;
}

TEST(SpellSuggestions, EveryCandidateInGenerationOrder) {
  EveryWord all;
  // "ab": a -> e i o u s y, b -> n v; deletions; insertions between a and b; one swap.
  Words expected = {"eb", "ib", "ob", "ub", "sb", "yb", "an", "av", "b", "a"};
  for (char g : InsertLetters) expected.push_back(std::string("a") + g + "b");
  expected.push_back("ba");
  EXPECT_EQ(SuggestReplacements(all, "ab"), expected);
  // One character: only its deletion; no insertion, no swap.
  EXPECT_EQ(SuggestReplacements(all, "Q"), Words{""});
}

TEST(SpellSuggestions, ListStopsAtItsCapacity) {
  EveryWord all;
  auto list = SuggestReplacements(all, "abcdefghij");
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
