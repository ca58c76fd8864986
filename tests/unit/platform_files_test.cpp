#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/file_lock.h"
#include "platform/files.h"
#include "temp_dir.h"
#include "unprivileged.h"

namespace dv {
namespace {

TEST(PlatformFiles, SplitTextLinesAcceptsDosAndUnixEndsAndAFinalCtrlZ) {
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
TEST(PlatformFiles, ReplaceFileThroughALinkKeepsTheLink) {
  test::TempDir dir;
  dir.Write("kept.tag", "old\r\n");
  ASSERT_EQ(::symlink((dir / "kept.tag").c_str(), (dir / "BBS1.TAG").c_str()), 0);
  EXPECT_EQ(ReplaceFile(dir / "bbs1.tag", "new\r\n"), 0);  // found whatever its case
  EXPECT_EQ(dir.Read("kept.tag"), "new\r\n");
  char target[256] = {};
  EXPECT_GT(::readlink((dir / "BBS1.TAG").c_str(), target, sizeof target - 1), 0);
  EXPECT_EQ(std::string(target), dir / "kept.tag");
}

TEST(PlatformFiles, WildcardMatchIgnoresCase) {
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


// Runs `body` in a child as `uid` with `gid` and the supplementary group
// `group`, under umask 022; true when it ran and passed.
bool RunAs(uid_t uid, gid_t gid, gid_t group, const std::function<void()>& body) {
  auto drop = [&] {
    ::umask(022);
    return ::setgroups(1, &group) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
  };
  return test::RunInChild(drop, body) == 0;
}

// Two node accounts in one group share a group-writable home, each with a
// umask that keeps the group from writing: whatever one makes, the other can
// lock and replace, and it stays in the home's group.
TEST(PlatformFiles, NodesOfOneGroupShareWhatEitherMakes) {
  if (::geteuid() != 0) GTEST_SKIP() << "two accounts need root";
  test::TempDir dir;
  const gid_t nodes = 4242;  // a group neither account has as its own
  ASSERT_EQ(::chown(dir.Path().c_str(), 0, nodes), 0);
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0775), 0);
  const std::string lock = dir / "USER.LCK", users = dir / "USER.TAG";
  auto mode = [](const std::string& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st;
  };
  EXPECT_TRUE(RunAs(4301, 4301, nodes, [&] {
    FileLock held(lock);
    EXPECT_TRUE(held.Held());
    EXPECT_EQ(ReplaceFile(users, "first"), 0);
  }));
  for (const std::string& p : {lock, users}) {
    EXPECT_EQ(mode(p).st_mode & 0777, 0664u) << p;
    EXPECT_EQ(mode(p).st_gid, nodes) << p;
  }
  EXPECT_TRUE(RunAs(4302, 4302, nodes, [&] {
    FileLock held(lock);
    EXPECT_TRUE(held.Held());
    EXPECT_EQ(ReplaceFile(users, "second"), 0);
  }));
  EXPECT_EQ(dir.Read("USER.TAG"), "second");
  EXPECT_EQ(mode(users).st_gid, nodes);
  EXPECT_EQ(mode(users).st_mode & 0060, 0060u);

  // A lock file an earlier release left 0644 is replaced by a shared one.
  ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
  ASSERT_EQ(::chown(lock.c_str(), 4301, 4301), 0);
  EXPECT_TRUE(RunAs(4302, 4302, nodes, [&] { EXPECT_TRUE(FileLock(lock).Held()); }));
  EXPECT_EQ(mode(lock).st_mode & 0060, 0060u);
}

}  // namespace
}  // namespace dv
