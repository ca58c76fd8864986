#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/confined_path.h"
#include "temp_dir.h"

namespace dv {
namespace {

// A confined directory "in" beside a directory "out", with links planted in
// "in" that lead out of it.
struct Confined : ::testing::Test {
  test::TempDir tmp;
  std::string in, out;
  void SetUp() override {
    in = tmp / "in";
    out = tmp / "out";
    std::filesystem::create_directories(in + "/sub");
    std::filesystem::create_directories(out);
    tmp.Write("in/MSG.TXT", "x");
    tmp.Write("out/SECRET", "s");
    ::symlink((out + "/SECRET").c_str(), (in + "/LINK").c_str());
    ::symlink(out.c_str(), (in + "/DIRLINK").c_str());
    ::symlink((out + "/NEW").c_str(), (in + "/DANGLING").c_str());
    ::symlink((in + "/MSG.TXT").c_str(), (in + "/INNER").c_str());
  }
};

TEST_F(Confined, NamesInsideAreResolved) {
  std::string root = *ResolvedDirectory(in);
  struct Case {
    std::string path, expected;
  } cases[] = {
      {in + "/MSG.TXT", root + "/MSG.TXT"},
      {in + "/sub/../MSG.TXT", root + "/MSG.TXT"},
      {in + "/NEW.TXT", root + "/NEW.TXT"},        // not there yet
      {in + "/sub/NEW.TXT", root + "/sub/NEW.TXT"},
      {in + "/INNER", root + "/MSG.TXT"},          // a link that stays inside
      {in + "/", root},
      {in + "/sub/..", root},
  };
  for (const Case& c : cases) {
    auto got = ConfinedPath(in, c.path);
    ASSERT_TRUE(got) << c.path;
    EXPECT_EQ(*got, c.expected);
  }
}

TEST_F(Confined, EveryWayOutIsRefused) {
  const std::string names[] = {
      "/etc/passwd",
      in + "/../out/SECRET",
      in + "/../out/NEW",
      in + "/..",
      in + "/LINK",              // a planted link to a file outside
      in + "/DIRLINK/SECRET",    // through a planted link to a directory
      in + "/DIRLINK/NEW",
      in + "/DANGLING",          // creating it would make a file outside
      in + "/nodir/NEW.TXT",
      "",
  };
  for (const std::string& name : names) {
    EXPECT_FALSE(ConfinedPath(in, name)) << name;
  }
  EXPECT_FALSE(ConfinedPath(tmp / "missing", in + "/MSG.TXT"));  // no such root
}

TEST_F(Confined, RelativeNamesStartAtTheCurrentDirectory) {
  std::string here = CurrentDirectory();
  ASSERT_EQ(::chdir(in.c_str()), 0);
  EXPECT_TRUE(ConfinedPath("", "MSG.TXT"));
  EXPECT_TRUE(ConfinedPath(".", "sub/NEW"));
  EXPECT_FALSE(ConfinedPath("", "../out/SECRET"));
  EXPECT_FALSE(ConfinedPath("", "LINK"));
  EXPECT_EQ(CurrentDirectory(), *ResolvedDirectory(in) + "/");
  ASSERT_EQ(::chdir(here.c_str()), 0);
}

}  // namespace
}  // namespace dv
