// Reading the help file: the index, the topic search, the text lines and the
// rows they take on the screen.
#include <gtest/gtest.h>

#include "help/colour_table.h"
#include "help/help_file.h"
#include "platform/files.h"

namespace dv {
namespace {

std::vector<std::string> Lines(std::string_view text) { return SplitTextLines(text); }

const char* const kFile =
    "Anything before the index is ignored\n"
    "START\nEditing \nBlocks\nOperator\nEND\n"
    "LOCAL\nMacros\nEND\n"
    "EDITING:\nno text yet\nSOT\nEdit away\nEOT\n"
    "BLOCKS;\nSOT\nLocal blocks\nEOT\n"
    "OPERATOR;\nSOT\nFor the operator\nEOT\n"
    "MACROS;\nSOT\nMacro keys\nEOT\n"
    "EOF\n"
    "LATE:\nSOT\nafter EOF\nEOT\n";

TEST(ReadTopicIndex, MainSectionAndLocalSection) {
  EXPECT_EQ(ReadTopicIndex(Lines(kFile), false),
            (std::vector<std::string>{"Editing ", "Blocks", "Operator"}));
  EXPECT_EQ(ReadTopicIndex(Lines(kFile), true),
            (std::vector<std::string>{"Editing ", "Blocks", "Operator", "Macros"}));
}

TEST(ReadTopicIndex, MalformedFiles) {
  std::string many = "START\n";
  for (int i = 1; i <= 85; ++i) many += "Topic " + std::to_string(i) + "\n";
  many += "END\nLOCAL\nOne more\nEND\n";
  struct Case {
    std::string text;
    bool local;
    std::vector<std::string> want;
  } cases[] = {
      {"Editing\nEND\n", false, {}},                       // no START: no index
      {"START\nEditing\nBlocks", true, {"Editing", "Blocks"}},  // no END: up to the end
      {"START\nA\nEND\nB\nEND\n", true, {"A"}},            // no LOCAL
      {"START\nA\nEND\nLOCAL\nB", true, {"A", "B"}},       // no END after LOCAL
      {"START\n123456789012345678901234\nEND\n", false, {"12345678901234567890"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadTopicIndex(Lines(c.text), c.local), c.want) << c.text;

  std::vector<std::string> topics = ReadTopicIndex(Lines(many), true);
  ASSERT_EQ(topics.size(), kMaxHelpTopics);
  EXPECT_EQ(topics.back(), "Topic 80");
}

TEST(FindTopicText, HeadersByCaseAndLocalSetting) {
  struct Case {
    std::string name;
    bool local;
    std::optional<std::vector<std::string>> want;
  } cases[] = {
      {"Editing ", false, std::vector<std::string>{"Edit away"}},  // text only after SOT
      {"Blocks", false, std::nullopt},                          // listed, but a local header
      {"Blocks", true, std::vector<std::string>{"Local blocks"}},
      {"Macros", true, std::vector<std::string>{"Macro keys"}},
      {"Late", false, std::nullopt},                            // after EOF
      {"editing:", false, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindTopicText(Lines(kFile), TopicKey(c.name), c.local), c.want)
        << c.name << " local " << c.local;
}

TEST(FindTopicText, MissingMarkersEndAtTheEndOfFile) {
  EXPECT_EQ(FindTopicText(Lines("A:\nSOT\none\ntwo"), "A", false),
            (std::vector<std::string>{"one", "two"}));          // no EOT
  EXPECT_EQ(FindTopicText(Lines("A:\none\nEOT\n"), "A", false), std::nullopt);  // no SOT
  EXPECT_EQ(FindTopicText(Lines("B:\nSOT\nx\nEOT\n"), "A", false), std::nullopt);  // no EOF
  EXPECT_EQ(FindTopicText(Lines("A:\nSOT\nEOT \x01\nafter\nEOT\n"), "A", false),
            (std::vector<std::string>{}));  // EOT is read as the text line it is
}

TEST(PrepareHelpLine, TrailersAndVariable) {
  struct Case {
    std::string raw, shown;
  } cases[] = {
      {"Text \x01", "Text"},
      {"Text  \x01", "Text "},  // one blank only
      {"Text\x01 ", "Text\x01"},  // the byte 1 must be last
      {"Version %version%.", "Version 2.5A."},
      {"%VERSION % and %VERSION%", "2.5A and %VERSION%"},  // only the first pair
      {"%Version%%VERSION%", "2.5A%VERSION%"},
      {"100% sure, 50% off", "100% sure, 50% off"},  // a pair naming something else
      {"Save %HOME% first", "Save %HOME% first"},
      {"Only 5% left", "Only 5% left"},              // a lone %
      {"%%", "%%"},
      {std::string(300, 'x'), std::string(255, 'x')},
  };
  for (const Case& c : cases) EXPECT_EQ(PrepareHelpLine(c.raw), c.shown) << c.raw;
}

TEST(ExpandHelpVariable, ReportsWhatItLeftAlone) {
  std::string line = "a %VERSION% b";
  EXPECT_TRUE(ExpandHelpVariable(line));
  EXPECT_EQ(line, "a 2.5A b");
  line = "a %PATH% b";
  EXPECT_FALSE(ExpandHelpVariable(line));
  EXPECT_EQ(line, "a %PATH% b");
  line = "nothing";
  EXPECT_TRUE(ExpandHelpVariable(line));
}

TEST(TextLineRows, WiderThanTheWindowGoesOnBelow) {
  const std::string w80(80, 'w');
  struct Case {
    std::string line;
    int columns, rows;
  } cases[] = {
      {"", 80, 1},
      {w80, 80, 1},                       // as wide as the window: its line end takes no row
      {w80 + "w", 80, 2},
      {"\x03" "4" + w80, 80, 1},          // a colour code takes no column
      {std::string(70, 'w'), 60, 2},
      {std::string(250, 'w'), 60, 5},
      {"\x02" + std::string(70, 'c'), 80, 1},
      {"\x02" + std::string(70, 'c'), 60, 2},  // five blanks before it
      {"\x02" + std::string(20, 'c'), 60, 1},  // thirty blanks and twenty columns
  };
  for (const Case& c : cases) EXPECT_EQ(TextLineRows(c.line, c.columns), c.rows) << c.line.size() << "/" << c.columns;
}

TEST(ColourTableRows, RowsOfTenEntriesAndTheLineEnd) {
  struct Case {
    int entries, columns, rows;
  } cases[] = {{0, 80, 1}, {8, 80, 1}, {10, 80, 2}, {15, 80, 2}, {20, 60, 5}, {15, 60, 3}, {5, 60, 1}};
  for (const Case& c : cases) {
    std::bitset<256> colours;
    for (int k = 0; k < c.entries; ++k) colours.set(std::size_t('0' + k));
    EXPECT_EQ(ColourTableRows(colours, c.columns), c.rows) << c.entries << "/" << c.columns;
  }
}

}  // namespace
}  // namespace dv
