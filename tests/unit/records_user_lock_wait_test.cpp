// Another node holding USER.LCK past the wait: the run goes on without the
// record update and the next write tries again.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "records/user_files.h"
#include "temp_dir.h"

namespace dv {
namespace {

using test::TempDir;

// A process that holds the lock file until destroyed.
class OtherNode {
 public:
  explicit OtherNode(const std::string& lockPath) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(release_), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(release_[1]);
      FileLock lock(lockPath);
      char c = 1;
      ssize_t ignored = ::write(ready[1], &c, 1);
      ignored = ::read(release_[0], &c, 1);
      (void)ignored;
      ::_exit(0);
    }
    char c;
    EXPECT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
  }
  ~OtherNode() {
    ::close(release_[1]);
    ::close(release_[0]);
    ::waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_;
  int release_[2];
};

TEST(UserLockWait, BusyLockLeavesTheFilesAloneAndTheNextWriteTriesAgain) {
  TempDir home;
  CallerRecord known;
  ASSERT_TRUE(FindUserRecord(home.Path(), "Known Caller", 7, known).Ok());
  known.Record.TagLines[1] = "kept";
  ASSERT_TRUE(WriteUserRecord(home.Path(), known).Ok());
  const std::string users = home.Read("USER.TAG"), index2 = home.Read("INDEX2.TAG");
  const LockWait brief{150, {}};

  CallerRecord fresh, again, later;
  {
    OtherNode other(home / kUserLockName);
    // A known caller is read without the lock; a new one waits for a write.
    EXPECT_TRUE(FindUserRecord(home.Path(), "Known Caller", 7, again, brief).Busy());
    EXPECT_EQ(again.UserRecordNumber, known.UserRecordNumber);
    EXPECT_EQ(again.Record.TagLines[1], "kept");
    EXPECT_TRUE(FindUserRecord(home.Path(), "New Caller", 9, fresh, brief).Busy());
    EXPECT_FALSE(fresh.UserRecordNumber);
    EXPECT_TRUE(fresh.LocateLater);
    EXPECT_EQ(fresh.Record.RecordName, "New Caller");
    fresh.Record.TagLines[2] = "typed meanwhile";
    EXPECT_TRUE(WriteUserRecord(home.Path(), fresh, brief).Busy());
    EXPECT_EQ(home.Read("USER.TAG"), users);
    EXPECT_EQ(home.Read("INDEX2.TAG"), index2);
  }
  // The other node is gone: the write locates the new caller and stores it.
  ASSERT_TRUE(WriteUserRecord(home.Path(), fresh, brief).Ok());
  EXPECT_FALSE(fresh.LocateLater);
  ASSERT_TRUE(fresh.UserRecordNumber);
  ASSERT_TRUE(FindUserRecord(home.Path(), "New Caller", 9, later).Ok());
  EXPECT_EQ(later.UserRecordNumber, fresh.UserRecordNumber);
  EXPECT_EQ(later.Record.TagLines[2], "typed meanwhile");
}

TEST(UserLockWait, TheWatchEndsTheWaitAtOnce) {
  TempDir home;
  OtherNode other(home / kUserLockName);
  int watched = 0;
  LockWait endless{-1, [&] {
                     if (++watched == 3) throw std::runtime_error("hung up");
                   }};
  CallerRecord c;
  EXPECT_THROW(FindUserRecord(home.Path(), "Caller", 1, c, endless), std::runtime_error);
  EXPECT_EQ(watched, 3);
}

}  // namespace
}  // namespace dv
