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
  constexpr int kCannotDrop = 99;
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    std::error_code ec;
    int failed = ::lchown(dir.c_str(), uid, gid);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
      failed |= ::lchown(entry.path().c_str(), uid, gid);
    if (failed || ::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
      ::_exit(kCannotDrop);
    body();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged child did not end normally";
  ASSERT_NE(WEXITSTATUS(status), kCannotDrop) << "could not hand " << dir << " to uid " << uid;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged run failed (its failures are printed above)";
}

}  // namespace dv::test
