#include "common/file_lock.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "common/unique_fd.h"

namespace dv {

namespace {
constexpr int kRetryMs = 50;

// 0 when granted, else the errno; EAGAIN or EACCES: someone else holds it.
int TryLock(int fd, int cmd) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;  // l_start 0, l_len 0: the whole file, however long
  int rc;
  do rc = ::fcntl(fd, cmd, &fl);
  while (rc < 0 && errno == EINTR);
  return rc == 0 ? 0 : errno;
}

int WaitForLock(int fd, const LockWait& wait) {
  if (wait.TimeoutMs < 0 && !wait.Watch) return TryLock(fd, F_SETLKW);
  for (int waited = 0;; waited += kRetryMs) {
    int err = TryLock(fd, F_SETLK);
    if (err != EAGAIN && err != EACCES) return err;
    if (wait.TimeoutMs >= 0 && waited >= wait.TimeoutMs) return ETIMEDOUT;
    if (wait.Watch) wait.Watch();
    ::poll(nullptr, 0, kRetryMs);
  }
}
}  // namespace

FileLock::FileLock(const std::string& path, const LockWait& wait) {
  UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  if (!fd.Valid()) {
    error_ = errno;
    return;
  }
  error_ = WaitForLock(fd.Get(), wait);  // a Watch that throws closes the file on the way
  if (error_ == 0) fd_ = fd.Release();
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace dv
