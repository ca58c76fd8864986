#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/files.h"
#include "temp_dir.h"

namespace dv {
namespace {

TEST(CommonFiles, SplitTextLinesAcceptsDosAndUnixEndsAndAFinalCtrlZ) {
  struct Case {
    std::string in;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},          // bare LF; a last line without an end counts
      {"a\r\n\r\nb\r", {"a", "", "b"}},
      {"a\r\n\x1a" "junk\r\n", {"a"}},  // Ctrl-Z and what follows it are dropped
      {"x\ry\n", {"x\ry"}},          // a CR inside a line stays
  };
  for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.in), c.lines) << testing::PrintToString(c.in);
}

// A save through a link (an installed home links BBS1.TAG to the copy that
// upgrades keep) must not put a plain file in the link's place.
TEST(CommonFiles, ReplaceFileThroughALinkKeepsTheLink) {
  test::TempDir dir;
  dir.Write("kept.tag", "old\r\n");
  ASSERT_EQ(::symlink((dir / "kept.tag").c_str(), (dir / "BBS1.TAG").c_str()), 0);
  EXPECT_EQ(ReplaceFile(dir / "bbs1.tag", "new\r\n"), 0);  // found whatever its case
  EXPECT_EQ(dir.Read("kept.tag"), "new\r\n");
  char target[256] = {};
  EXPECT_GT(::readlink((dir / "BBS1.TAG").c_str(), target, sizeof target - 1), 0);
  EXPECT_EQ(std::string(target), dir / "kept.tag");
}

TEST(CommonFiles, WildcardMatchIgnoresCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.DEF", "darividi.def", true}, {"BBS*.TAG", "bbs1.tag", true}, {"BBS*.TAG", "bbs.tags", false},
      {"?.TXT", "a.txt", true},        {"?.TXT", "ab.txt", false},      {"*", "", true},
      {"A*B*C", "axxbyyc", true},      {"A*B*C", "axxbyy", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

}  // namespace
}  // namespace dv
