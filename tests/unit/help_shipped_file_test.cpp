// The shipped help file: every listed topic can be found, and every page fits
// the 80x25 screen the topic is shown on.
#include <gtest/gtest.h>

#include <set>

#include "common/text.h"
#include "config_fixture.h"
#include "help/help_file.h"
#include "platform/files.h"

namespace dv {
namespace {

constexpr int kRows = 25;

class ShippedHelpFile : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes = ReadFileBytes(test::SourceDir() + "data/DARIVIDI.HLP").value_or("");
    ASSERT_FALSE(bytes.empty());
    lines = SplitTextLines(bytes);
  }
  std::string bytes;
  std::vector<std::string> lines;
};

TEST_F(ShippedHelpFile, EveryTopicIsFoundWhereItIsListed) {
  std::vector<std::string> main = ReadTopicIndex(lines, false);
  std::vector<std::string> all = ReadTopicIndex(lines, true);
  ASSERT_GE(main.size(), 12u);
  ASSERT_GT(all.size(), main.size());
  std::set<std::string> keys;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string key = TopicKey(all[i]);
    EXPECT_TRUE(keys.insert(key).second) << "listed twice: " << key;
    EXPECT_EQ(all[i], TrimRight(all[i])) << "blanks after the name: " << all[i];
    bool local = i >= main.size();
    EXPECT_TRUE(FindTopicText(lines, key, true)) << key;
    // A local topic must stay hidden from callers; a main one must not need LOCAL.
    EXPECT_EQ(FindTopicText(lines, key, false).has_value(), !local) << key;
  }
}

TEST_F(ShippedHelpFile, PagesFitTheScreen) {
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);  // DOS line ends
  for (const std::string& name : ReadTopicIndex(lines, true)) {
    const std::string key = TopicKey(name);
    std::vector<std::string> text = FindTopicText(lines, key, true).value_or(std::vector<std::string>{});
    ASSERT_FALSE(text.empty()) << key;
    // The topic stays on screen only while its last .P waits for a key.
    EXPECT_EQ(text.back(), ".P") << key;
    int row = 2;  // row 1 holds "Topic : NAME"
    for (const std::string& line : text) {
      if (line == ".P") {
        EXPECT_LE(row, kRows) << key << ": the page scrolls before its [PAUSE]";
        row = 1;
        continue;
      }
      // The shipped settings allow colours 0 to 7: one row of the table.
      row += 1;
      std::string shown = !line.empty() && line[0] == '\x02' ? line.substr(1) : line;
      EXPECT_LE(VisibleLength(shown), 79) << key << ": " << line;
      EXPECT_EQ(shown.find('%'), std::string::npos) << key << ": " << line;
    }
  }
}

}  // namespace
}  // namespace dv
