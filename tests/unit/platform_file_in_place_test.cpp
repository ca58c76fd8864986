// Whole-file replacement against symbolic links, files of another owner, a
// full disk while a file is rewritten in place and a rewrite failing
// half-way. (Single faults of the in-place rewrite are in the fault campaign.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_in_place.h"
#include "platform/files.h"
#include "temp_dir.h"

namespace dv {
namespace {

using test::TempDir;

struct stat StatOf(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}

TEST(FileReplace, ALinkIsKeptAndTheFileItNamesReplaced) {
  TempDir dir;
  ::mkdir((dir / "real").c_str(), 0755);
  dir.Write("real/MSG.TXT", "old\r\n");
  // (link, what it points at, the file that must receive the text)
  struct Case {
    const char* link;
    const char* to;
    const char* file;
  } cases[] = {
      {"REL.TXT", "real/MSG.TXT", "real/MSG.TXT"},
      {"CHAIN.TXT", "REL.TXT", "real/MSG.TXT"},
      {"DANGLING.TXT", "real/NEW.TXT", "real/NEW.TXT"},  // the named file is made
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    ASSERT_EQ(::symlink(c.to, (dir / c.link).c_str()), 0);
    ASSERT_EQ(ReplaceFile(dir / c.link, std::string("new from ") + c.link), 0);
    EXPECT_TRUE(S_ISLNK(StatOf(dir / c.link).st_mode));
    EXPECT_EQ(dir.Read(c.file), std::string("new from ") + c.link);
  }
  ASSERT_EQ(::symlink((dir / "real/MSG.TXT").c_str(), (dir / "ABS.TXT").c_str()), 0);
  ASSERT_EQ(ReplaceFile(dir / "abs.txt", "by another case"), 0);  // found without regard to case
  EXPECT_TRUE(S_ISLNK(StatOf(dir / "ABS.TXT").st_mode));
  EXPECT_EQ(dir.Read("real/MSG.TXT"), "by another case");
}

TEST(FileReplace, OwnerGroupAndModeAreKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
  TempDir dir;
  dir.Write("MSG.TXT", "old");
  ASSERT_EQ(::chown((dir / "MSG.TXT").c_str(), 1234, 5678), 0);
  ASSERT_EQ(::chmod((dir / "MSG.TXT").c_str(), 0604), 0);
  ASSERT_EQ(ReplaceFile(dir / "MSG.TXT", "new", FileSeam::Real(), InPlace::Allowed), 0);
  struct stat st = StatOf(dir / "MSG.TXT");
  EXPECT_EQ(st.st_uid, 1234u);
  EXPECT_EQ(st.st_gid, 5678u);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(dir.Read("MSG.TXT"), "new");
}

// The room is reserved before anything is written: a disk that cannot take
// the new contents leaves the old file as it was.
TEST(FileReplace, InPlaceRewriteFailsBeforeChangingTheFile) {
  TempDir dir;
  dir.Write("MSG.TXT", "the old contents, longer than the new");
  ASSERT_EQ(RewriteInPlace(dir / "MSG.TXT", "shorter", FileSeam::Real()), 0);
  EXPECT_EQ(dir.Read("MSG.TXT"), "shorter");

  struct rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  int err = RewriteInPlace(dir / "MSG.TXT", std::string(10000, 'x'), FileSeam::Real());
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(err, EFBIG);
  EXPECT_EQ(dir.Read("MSG.TXT"), "shorter");
}

// The first write writes half, the next `failures` writes find the disk full.
class HalfThenFullSeam : public FileSeam {
 public:
  explicit HalfThenFullSeam(int failures) : failures_(failures) {}
  long Write(int fd, const char* data, std::size_t size) override {
    if (writes_++ == 0) return FileSeam::Write(fd, data, size / 2);
    if (writes_ > failures_ + 1) return FileSeam::Write(fd, data, size);
    errno = ENOSPC;
    return -1;
  }

 private:
  int failures_;
  int writes_ = 0;
};

// A write failing half-way leaves the file part new: the old bytes go back;
// when even they cannot, the failure must not read as an ordinary one.
TEST(FileReplace, InPlaceRewriteFailingHalfWayPutsTheOldBytesBack) {
  struct Case {
    int failures;
    int err;
    const char* after;
  } cases[] = {{1, ENOSPC, "the old contents"}, {1000, ENOTRECOVERABLE, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failures);
    TempDir dir;
    dir.Write("MSG.TXT", "the old contents");
    HalfThenFullSeam seam(c.failures);
    EXPECT_EQ(RewriteInPlace(dir / "MSG.TXT", "the new contents, longer", seam), c.err);
    if (c.after) {
      EXPECT_EQ(dir.Read("MSG.TXT"), c.after);
    }
  }
}

}  // namespace
}  // namespace dv
