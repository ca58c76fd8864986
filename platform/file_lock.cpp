#include "platform/file_lock.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/unique_fd.h"

namespace dv {

namespace {
constexpr int kRetryMs = 50;

int WaitForLock(int fd, const LockWait& wait) {
  if (wait.TimeoutMs < 0 && !wait.Watch) return LockWholeFile(fd, true);
  for (int waited = 0;; waited += kRetryMs) {
    int err = LockWholeFile(fd, false);
    if (err != EAGAIN && err != EACCES) return err;
    if (wait.TimeoutMs >= 0 && waited >= wait.TimeoutMs) return ETIMEDOUT;
    if (wait.Watch) wait.Watch();
    ::poll(nullptr, 0, kRetryMs);
  }
}
}  // namespace

int LockWholeFile(int fd, bool wait) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;  // l_start 0, l_len 0: the whole file, however long
  int rc;
  do rc = ::fcntl(fd, wait ? F_SETLKW : F_SETLK, &fl);
  while (rc < 0 && errno == EINTR);
  return rc == 0 ? 0 : errno;
}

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
