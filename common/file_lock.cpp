#include "common/file_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace dv {

FileLock::FileLock(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    error_ = errno;
    return;
  }
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;  // l_start 0, l_len 0: the whole file, however long
  int rc;
  do rc = ::fcntl(fd, F_SETLKW, &fl);
  while (rc < 0 && errno == EINTR);
  if (rc < 0) {
    error_ = errno;
    ::close(fd);
    return;
  }
  fd_ = fd;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace dv
