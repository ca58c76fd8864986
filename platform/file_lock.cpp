#include "platform/file_lock.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"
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

namespace {
// A lock file in a directory the nodes share that another node made under a
// narrow umask cannot be opened for writing here; the directory lets it be
// replaced by one the whole group can lock. It is replaced only while no
// node holds it (EBUSY while one does), so no two nodes lock different files.
UniqueFd OpenSharedLockFile(const std::string& path) {
  UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  if (fd.Valid() || errno != EACCES || !SharedGroupOf(DirectoryOf(path))) return fd;
  UniqueFd old(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  if (!old.Valid() || ::fcntl(old.Get(), F_GETLK, &fl) != 0) {
    errno = EACCES;
    return fd;
  }
  if (fl.l_type != F_UNLCK) {
    errno = EBUSY;
    return fd;
  }
  if (int err = ReplaceFile(path, "")) {
    errno = err;
    return fd;
  }
  return UniqueFd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
}
}  // namespace

FileLock::FileLock(const std::string& path, const LockWait& wait) {
  UniqueFd fd = OpenSharedLockFile(path);
  for (int waited = 0; !fd.Valid() && errno == EBUSY; waited += kRetryMs) {
    if (wait.TimeoutMs >= 0 && waited >= wait.TimeoutMs) {
      errno = ETIMEDOUT;
      break;
    }
    if (wait.Watch) wait.Watch();
    ::poll(nullptr, 0, kRetryMs);
    fd = OpenSharedLockFile(path);
  }
  if (!fd.Valid()) {
    error_ = errno;
    return;
  }
  if (std::optional<gid_t> group = SharedGroupOf(DirectoryOf(path))) ShareWithGroup(fd.Get(), *group);
  error_ = WaitForLock(fd.Get(), wait);  // a Watch that throws closes the file on the way
  if (error_ == 0) fd_ = fd.Release();
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace dv
