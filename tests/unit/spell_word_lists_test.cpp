/*
 * Checks the plain-text word lists that stand beside the dictionary, a personal one and one of
 * ignored words, first through the functions that name, search, extend and delete a list file,
 * then through the checker that combines them with the dictionary. A list holds one word to a line
 * and may end in a DOS end-of-file mark. The checker is opened before words are added or asked
 * about. An added word must reach both the file and the answers of the running pass.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "spell/dictionary_builder.h"
#include "spell/spell_checker.h"
#include "spell/word_lists.h"
#include "spell_test_support.h"

namespace dv {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The name is U and at most the first seven digits of the user number, so it never exceeds eight
// characters: 123456789 becomes U1234567. Without a personal list the number plays no part.
TEST(SpellWordLists, PersonalListName) {
  struct Case { bool personal; long user; const char* name; } cases[] = {
      {true, 42, "U42"}, {true, 1234567, "U1234567"}, {true, 123456789, "U1234567"},
      {false, 42, "TEMP"}, {true, 0, "U0"},
  };
  for (auto& c : cases) EXPECT_EQ(PersonalListName(c.personal, c.user), c.name) << c.user;
}

TEST(SpellWordLists, ContainsIgnoresCaseAndTrailingBlanks) {
  TempDir dir;
  // Blanks before a line end are not part of the word, and the mark 0x1a ends the list, so "after"
  // is not in it. The literal is split because the letters a and f would otherwise be read as
  // further hex digits.
  WriteBytes(dir.Path() + "U7.DIC", "Hello  \r\nworld\nDARIVidi\x1a" "after\r\n");
  for (const char* w : {"HELLO", "hello", "Hello", "World", "darividi", "hello "})
    EXPECT_TRUE(WordListContains(dir.Path(), "U7", w)) << w;
  for (const char* w : {"hell", "after", "", "worlds"})
    EXPECT_FALSE(WordListContains(dir.Path(), "U7", w)) << w;
  EXPECT_FALSE(WordListContains(dir.Path(), "U8", "hello"));  // missing list: empty
  WriteBytes(dir.Path() + "temp.dic", "zebra\r\n");            // found in any case
  EXPECT_TRUE(WordListContains(dir.Path(), "TEMP", "Zebra"));
}

TEST(SpellWordLists, AddingKeepsEveryWordOnALineOfItsOwn) {
  // A word written behind an end-of-file mark would never be found, so trailing marks, even
  // several, are removed first. An open last line is then closed, or "one" and "Fresh" would run
  // together.
  struct Case { const char* name; const char* before; const char* after; } cases[] = {
      {"missing list", nullptr, "Fresh\r\n"},
      {"ends with a line end", "one\r\n", "one\r\nFresh\r\n"},
      {"last line end missing", "one", "one\r\nFresh\r\n"},
      {"DOS end-of-file mark", "one\r\n\x1a", "one\r\nFresh\r\n"},
      {"mark after an open line", "one\x1a\x1a", "one\r\nFresh\r\n"},
      {"empty file", "", "Fresh\r\n"},
  };
  for (auto& c : cases) {
    TempDir dir;
    if (c.before) WriteBytes(dir.Path() + "IGNORE.DIC", c.before);
    ASSERT_EQ(AddToWordList(dir.Path(), "IGNORE", "Fresh"), 0) << c.name;
    EXPECT_EQ(ReadBytes(dir.Path() + "IGNORE.DIC"), c.after) << c.name;
    EXPECT_TRUE(WordListContains(dir.Path(), "IGNORE", "fresh")) << c.name;
  }
}

TEST(SpellWordLists, AddingToAnExistingListInOtherCase) {
  TempDir dir;
  WriteBytes(dir.Path() + "ignore.dic", "old\r\n");
  ASSERT_EQ(AddToWordList(dir.Path(), "IGNORE", "new"), 0);
  // Read under the lower-case name: had the word gone to a second file named in capitals, this one
  // would still hold only "old".
  EXPECT_EQ(ReadBytes(dir.Path() + "ignore.dic"), "old\r\nnew\r\n");
  DeleteWordList(dir.Path(), "IGNORE");
  EXPECT_FALSE(WordListContains(dir.Path(), "IGNORE", "old"));
  DeleteWordList(dir.Path(), "IGNORE");  // already gone: nothing happens
}

TEST(SpellWordLists, AddingReportsAWriteFailure) {
  TempDir dir;
  // A directory in the file's place cannot be opened for writing by any user, whereas root would
  // get past a mere permission bit.
  ASSERT_EQ(::mkdir((dir.Path() + "TEMP.DIC").c_str(), 0755), 0);  // fails for root too
  EXPECT_EQ(AddToWordList(dir.Path(), "TEMP", "word"), EISDIR);
  EXPECT_NE(AddToWordList(dir.Path() + "missing/", "TEMP", "word"), 0);
}

TEST(SpellWordLists, TheCheckerAsksOnlyAboutUnknownUnlistedWords) {
  TempDir dir;
  ASSERT_EQ(WriteDictionary(dir.Path(), BuildDictionary({"hello", "world", "worlds"})), 0);
  SpellChecker checker(dir.Path(), PersonalListName(true, 5), dir.Path());
  ASSERT_FALSE(checker.OpenDictionary());
  ASSERT_EQ(checker.AddToPersonalList("Zorblax"), 0);
  ASSERT_EQ(checker.AddToIgnoreList("qwzx"), 0);
  // "ZORBLAX" matches its list whatever the case, but "zorblaxes" is asked about: listed words
  // count only as they stand, without endings. "x" and "qq" are too short to be questioned.
  struct Case { const char* word; bool asks; } cases[] = {
      {"hello", false}, {"Worlds", false}, {"ZORBLAX", false}, {"QWZX", false},
      {"x", false},     {"qq", false},     {"helo", true},     {"zorblaxes", true},
      {"Hellos", true},  // an ending the list does not give the word
  };
  for (auto& c : cases) EXPECT_EQ(checker.NeedsAttention(c.word), c.asks) << c.word;
  EXPECT_EQ(ReadBytes(dir.Path() + "U5.DIC"), "Zorblax\r\n");
  EXPECT_EQ(checker.SuggestReplacements("helo").front(), "hello");
}

// The lists are read once per pass; a word added after that is still known.
TEST(SpellWordLists, AWordAddedDuringThePassIsNotAskedAgain) {
  TempDir dir;
  ASSERT_EQ(WriteDictionary(dir.Path(), BuildDictionary({"hello"})), 0);
  WriteBytes(dir.Path() + "TEMP.DIC", "Listed\r\n");
  SpellChecker checker(dir.Path(), PersonalListName(false, 5), dir.Path());
  ASSERT_FALSE(checker.OpenDictionary());
  EXPECT_FALSE(checker.NeedsAttention("LISTED"));
  // These two questions make the checker consult both lists before anything is added. The later
  // answers therefore cannot come from a first reading of the files, only from what adding changed
  // in memory.
  EXPECT_TRUE(checker.NeedsAttention("zorblax"));
  EXPECT_TRUE(checker.NeedsAttention("qwzx"));
  ASSERT_EQ(checker.AddToPersonalList("Zorblax"), 0);
  ASSERT_EQ(checker.AddToIgnoreList("qwzx"), 0);
  EXPECT_FALSE(checker.NeedsAttention("ZORBLAX"));
  EXPECT_FALSE(checker.NeedsAttention("Qwzx"));
  // The file has the new word as well, behind the one already there, so the next pass will know
  // it.
  EXPECT_EQ(ReadBytes(dir.Path() + "TEMP.DIC"), "Listed\r\nZorblax\r\n");
}

}  // namespace
}  // namespace dv
