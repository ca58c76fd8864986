#pragma once
// Permission failures as a user that file permissions bind. Root reads and
// writes every file, so a test of an unreadable or unwritable file run as root
// (as CI runs) would prove nothing: there the body runs in a child that first
// hands the scratch directory to the user "nobody" and then drops to it.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace dv::test {

// The exit status of a child that first runs `drop` (taking the ids and
// groups it is to run under) and then `body`: 0 when body passed, 99
// (kCannotDrop) when drop failed, 1 when body failed; -1 when the child did
// not end normally or could not be made.
inline constexpr int kCannotDrop = 99;
inline int RunInChild(const std::function<bool()>& drop, const std::function<void()>& body) {
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    if (!drop()) ::_exit(kCannotDrop);
    body();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Runs `body`, whose scratch files all lie under `dir`, as an ordinary user:
// in this process when it is not root, else in a child that drops to "nobody".
// A failure inside the child is printed there and fails the calling test.
inline void RunUnprivileged(const std::string& dir, const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  uid_t uid = 65534;
  gid_t gid = 65534;
  if (const passwd* pw = ::getpwnam("nobody")) {
    uid = pw->pw_uid;
    gid = pw->pw_gid;
  }
  int status = RunInChild(
      [&] {
        std::error_code ec;
        int failed = ::lchown(dir.c_str(), uid, gid);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
          failed |= ::lchown(entry.path().c_str(), uid, gid);
        return !failed && ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
      },
      body);
  ASSERT_NE(status, -1) << "the unprivileged child did not end normally";
  ASSERT_NE(status, kCannotDrop) << "could not hand " << dir << " to uid " << uid;
  EXPECT_EQ(status, 0) << "the unprivileged run failed (its failures are printed above)";
}

}  // namespace dv::test
