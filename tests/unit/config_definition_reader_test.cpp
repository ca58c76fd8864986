/*
 * Pins down the parsing steps that the settings and key compilers build on: cutting a value out of
 * its brackets, then reading it as a flag, number, character set, list, key sequence or shift
 * mask. Most tests are tables of odd input, because malformed values usually yield a fixed result
 * instead of an error. A number list of the wrong length is the exception and ends the program.
 * The last test covers the line reader that feeds these parsers.
 */
#include <gtest/gtest.h>

#include "config/definition_reader.h"
#include "config_fixture.h"

namespace dv {
namespace {

using test::RecordingConsole;

TEST(ConfigDefinitionReader, BracketValue) {
  // The value ends at the first ] and keeps its blanks. Without a [ it starts at the beginning of
  // the line, so "X: abc]" gives "X: abc"; without a ], or with the ] ahead of the [, it is empty.
  struct Case { const char* line; const char* value; } cases[] = {
      {"TAG: [Y]", "Y"},         {"TAG: Y", ""},            {"TAG: [y  ]", "y  "},
      {"TAG: [ Y]", " Y"},       {"X: abc]", "X: abc"},     {"X: ] [a]", ""},
      {"X: [a]b]", "a"},         {"X: [", ""},              {"[a:b]", "a:b"},
      {"", ""},                  {"X: []", ""},
  };
  for (auto& c : cases) EXPECT_EQ(BracketValue(c.line), c.value) << c.line;
}

TEST(ConfigDefinitionReader, FlagAndNumber) {
  // Blanks after the letter are ignored but one before it makes the flag false, unlike numbers,
  // where [ 4 ] reads as 4.
  struct Flag { const char* line; bool value; } flags[] = {
      {"TAG: Y", false}, {"TAG: [y  ]", true}, {"TAG: [ Y]", false}, {"TAG: [1]", true},
      {"TAG: [N]", false}, {"TAG: []", false}, {"TAG: [Yes]", false}, {"TAG: [11]", false}};
  for (auto& c : flags) EXPECT_EQ(ParseFlag(c.line), c.value) << c.line;

  // Leading blanks are skipped but a tab is not. Twenty nines are 10^20 - 1, and 10^20 is a
  // multiple of 65536, which leaves -1.
  struct Number { const char* text; int value; } numbers[] = {
      {"", 0},     {"  42x", 42},   {"-1", -1},       {"+7", 7},      {"x5", 0},
      {"32767", 32767}, {"32768", -32768}, {"65536", 0}, {"-", 0},    {"\t5", 0},
      // Digits wrap the way 16-bit arithmetic does, however many there are.
      {"99999999999999999999", -1}, {"-65537", -1}};
  for (auto& c : numbers) EXPECT_EQ(ReadNumber(c.text), c.value) << c.text;
  EXPECT_EQ(ParseNumber("BBS: [-1]"), -1);
  EXPECT_EQ(ParseNumber("TABSTOP: [ 4 ]"), 4);
}

TEST(ConfigDefinitionReader, CharacterSets) {
  // Lists the members in code order, so the expected strings do not follow the order of the input.
  auto members = [](std::string_view value) {
    CharSet set;
    ParseCharSet(value, set);
    std::string out;
    for (int c = 0; c < 256; ++c)
      if (set[c]) out += char(c);
    return out;
  };
  // A range running backwards is empty, and blanks count as members. Codes keep their low eight
  // bits: #300 is 300 - 256 = 44, the comma.
  struct Case { const char* value; std::string members; } cases[] = {
      {"0-9,A", "0123456789A"},  {"#48-#57", "0123456789"}, {"9-0", ""},
      {"0, 1", " 01"},           {"#", std::string(1, '\0')}, {"#300", ","},
      {"a-", "a"},               {"-", "-"},                  {"--/", "-./"},
      {",", ","},                {"#255-#255", "\xff"},      {"", ""},
  };
  for (auto& c : cases) EXPECT_EQ(members(c.value), c.members) << c.value;

  CharSet set;
  ParseCharSet("0-4", set);
  ParseCharSet("7", set);  // a later line adds to the set
  EXPECT_EQ(set.count(), 6u);
  EXPECT_TRUE(set['7']);
}

TEST(ConfigDefinitionReader, CharacterListAndKeySequences) {
  EXPECT_EQ(ParseCharList("#27,#2"), (std::vector<std::uint8_t>{27, 2}));
  EXPECT_EQ(ParseCharList("a,-,b"), (std::vector<std::uint8_t>{'a', '-', 'b'}));
  EXPECT_EQ(ParseCharList(""), std::vector<std::uint8_t>{});

  // A caret takes 64 from the code of the capital letter: ^[ is 91 - 64 = 27, and ^? is 63 - 64 =
  // -1, stored as 0xff. A caret with nothing after it stands for itself.
  struct Case { const char* text; std::string bytes; } cases[] = {
      {"^[[A", "\x1b[A"},       {"#27#91A", "\x1b[A"},   {"^[OP", "\x1bOP"},
      {"^a", "\x01"},           {"^?", "\xff"},          {"#", std::string(1, '\0')},
      {"#0#72", std::string("\0H", 2)}, {"a b", "a b"},  {"^", "^"},
      {"x^", "x^"},             {"#256", std::string(1, '\0')}, {"^^", "\x1e"},
  };
  for (auto& c : cases) EXPECT_EQ(DecodeKeySequence(c.text), c.bytes) << c.text;
}

TEST(ConfigDefinitionReader, ShiftMaskReportsBadLetters) {
  // R, L, C and A are the bits 1, 2, 4 and 8, so LA is 2 + 8 = 10 and a repeated R stays 1. When
  // no valid letter is left the mask is 255.
  struct Case { const char* value; int mask; const char* said; } cases[] = {
      {"LA", 10, ""},
      {"lx", 2, "Error in parameter:\r\nX is not a valid choice, ignoring.\r\n"},
      {"", 255, ""},
      {"RLCA  ", 15, ""},
      {"RR", 1, ""},
      {"?", 255, "Error in parameter:\r\n? is not a valid choice, ignoring.\r\n"},
  };
  for (auto& c : cases) {
    RecordingConsole console;
    EXPECT_EQ(ParseShiftMask(c.value, {console}), c.mask) << c.value;
    EXPECT_EQ(console.out, c.said) << c.value;
  }
  RecordingConsole console;
  ParseShiftMask("C", {console, true});
  EXPECT_EQ(console.out, "=4\r\n");
}

TEST(ConfigDefinitionReader, NumberListNeedsElevenItems) {
  RecordingConsole console;
  auto lines = ParseNumberList("10,20,30,40,50,60,70,80,90,100,-1", {console, true});
  EXPECT_EQ(lines[0], 10);
  EXPECT_EQ(lines[10], -1);
  EXPECT_EQ(console.out, "10...20...30...40...50...60...70...80...90...100...-1...\r\n");
  EXPECT_EQ(ParseNumberList("1,,3,4,5,6,7,8,9,10,11", {console})[1], 0);  // an empty item reads as 0
  EXPECT_EQ(ParseNumberList("1,2,3,4,5,6,7,8,9,10,11,", {console})[10], 11);  // the comma is consumed

  // The third list has a comma after its tenth item, but nothing after that comma, so it still
  // counts as ten.
  for (const char* bad : {"1,2,3,4,5,6,7,8,9,10", "1,2,3,4,5,6,7,8,9,10,11,12",
                          "1,2,3,4,5,6,7,8,9,10,", ""}) {
    RecordingConsole c;
    EXPECT_EQ(c.EndCodeOf([&] { ParseNumberList(bad, {c}); }), 1) << bad;
    EXPECT_EQ(c.out, "LINES setting requires 11 parameters exactly\r\n") << bad;
  }
}

TEST(ConfigDefinitionReader, LinesAreCutAndCounted) {
  std::string longLine(300, 'x');
  DefinitionFile file("one\r\n" + longLine + "\nthree\x1a" "ignored");
  EXPECT_EQ(file.ReadDefinitionLine(), "one");
  EXPECT_EQ(file.LineNumber(), 1);
  // What lies beyond 255 characters is dropped with its line, so the next read starts at the
  // following line and the count stays right.
  EXPECT_EQ(file.ReadDefinitionLine(), std::string(255, 'x'));
  EXPECT_EQ(file.ReadDefinitionLine(), "three");
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(file.LineNumber(), 3);
  // Reading past the end gives an empty line, so only AtEnd tells it from a real one.
  EXPECT_EQ(file.ReadDefinitionLine(), "");
}

}  // namespace
}  // namespace dv
