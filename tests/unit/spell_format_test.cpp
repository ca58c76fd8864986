#include <gtest/gtest.h>

#include <vector>

#include "spell/dictionary_format.h"
#include "spell/token_table.h"

namespace dv {
namespace {

TEST(SpellFormat, BucketOf) {
  struct Case { const char* word; int bucket; } cases[] = {
      {"abc", 2112},                // h = (97 << 8) + 98 = 24930, xor 99 = 24833
      {"", 0},
      {"ab", (24930 >> 2) & 4095},  // even length: no final xor
      {"a", 97 >> 2},
      // The second pair folds into the first; the sum is kept to 16 bits.
      {"abyz", ((((121 << 8) ^ 24930) + 122) & 0xffff) >> 2 & 4095},
  };
  for (auto& c : cases) EXPECT_EQ(BucketOf(c.word), c.bucket) << c.word;
  // Bytes above 127 count as unsigned.
  EXPECT_EQ(BucketOf("\xff\xff"), ((0xff << 8) + 0xff) >> 2 & 4095);
}

TEST(SpellFormat, DecodeEntry) {
  struct Case { std::vector<std::uint8_t> tokens; const char* word; } cases[] = {
      {{83, 37}, "the"},       // th + e
      {{201}, "the"},
      {{129}, "ran"}, {{205}, "ran"},
      {{0, 19}, "'S"},
      {{61, 63, 59, 60, 62}, " ?!~-"},
      {{255, 254, 224}, "tionableinte"},
      {{}, ""},
  };
  for (auto& c : cases) EXPECT_EQ(DecodeEntry(c.tokens), c.word);
}

TEST(SpellFormat, EncodeUsesFewestTokensAndDecodesBack) {
  struct Case { const char* word; std::size_t tokens; } cases[] = {
      {"the", 1}, {"nation", 2}, {"ration", 2}, {"Nation", 3}, {"electroencephalograph's", 13},
      {"don't", 4}, {"a", 1}, {"", 0},
  };
  for (auto& c : cases) {
    auto tokens = EncodeFewestTokens(c.word);
    ASSERT_TRUE(tokens) << c.word;
    EXPECT_EQ(tokens->size(), c.tokens) << c.word;
    EXPECT_EQ(DecodeEntry(*tokens), c.word);
  }
  EXPECT_FALSE(EncodeFewestTokens("caf\xc3\xa9"));  // no token spells bytes above 127
  EXPECT_FALSE(EncodeFewestTokens("x1"));
  EXPECT_FALSE(EncodeFewestTokens(std::string(256, 'Q')));  // 256 tokens do not fit the count byte
  EXPECT_TRUE(EncodeFewestTokens(std::string(255, 'Q')));
}

}  // namespace
}  // namespace dv
