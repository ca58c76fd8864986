#include <gtest/gtest.h>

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
      // "ther" is known through the ending "er" and the base "the". (Three
      // are too few: further words follow them.)
      {"thee", {"ther", "tee", "the"}},
      {"zzzz", {}},
  };
  for (auto& c : cases) {
    auto list = SuggestReplacements(dict, c.word);
    list.resize(std::min(list.size(), c.list.size()));
    EXPECT_EQ(list, c.list) << c.word;
  }
}

TEST(SpellSuggestions, FewSingleChangesAreFollowedByTheClosestFurtherWords) {
  SetFinder dict({"yacht", "batch", "February", "occasionally"});
  struct Case { const char* word; Words list; } cases[] = {
      // A letter moved two places beats a changed first letter.
      {"yatch", {"yacht", "batch"}},
      // A word stored only with a capital is offered so.
      {"febuary", {"February"}},
      // Two doubled letters missing.
      {"ocasionaly", {"occasionally"}},
  };
  for (auto& c : cases) EXPECT_EQ(SuggestReplacements(dict, c.word), c.list) << c.word;
}

// Knows only the words of one length: here none of the single changes of a
// four-letter word, but very many two-change words.
class WordsOfLength : public WordFinder {
 public:
  explicit WordsOfLength(std::size_t length) : length_(length) {}
  bool FindInDictionary(std::string_view w) override { return w.size() == length_; }

 private:
  std::size_t length_;
};

TEST(SpellSuggestions, FurtherWordsStopAtTheShownThirty) {
  WordsOfLength sixes(6);
  auto list = SuggestReplacements(sixes, "abcd");
  EXPECT_EQ(list.size(), kShownSuggestions);
  // Two doubled letters are the cheapest: "aaabcd" and the like.
  EXPECT_EQ(list.front(), "aaabcd");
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
  EXPECT_EQ(SuggestReplacements(all, "ab"), expected);
  // One character: only its deletion; no insertion, no swap. (Further
  // words of three letters follow, as one is too few.)
  EXPECT_EQ(SuggestReplacements(all, "Q").front(), "");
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
