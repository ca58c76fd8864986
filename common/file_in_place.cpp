#include "common/file_in_place.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/file_faults.h"

namespace dv {

namespace {
constexpr int kMaxLinks = 16;  // a longer chain is a loop

std::string ReadLink(const std::string& link) {
  char buf[PATH_MAX];
  ssize_t n = ::readlink(link.c_str(), buf, sizeof buf);
  return n > 0 ? std::string(buf, std::size_t(n)) : std::string();
}
}  // namespace

std::string SaveTargetOf(const std::string& path) {
  std::string target = FindExisting(path).value_or(path);
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    std::string next = ReadLink(target);
    if (next.empty()) return target;
    target = next.front() == '/' ? next : DirectoryOf(target) + next;
  }
  return target;
}

int RewriteInPlace(const std::string& target, std::string_view data, FileSeam& seam) {
  // Read access too where there is any: the C library reserves room on a file
  // system without its own way by reading each block before it writes it.
  constexpr int kFlags = O_CLOEXEC | O_NOCTTY;  // and no truncation yet
  int fd = sys::Open(target.c_str(), O_RDWR | kFlags);
  if (fd < 0 && errno == EACCES) fd = sys::Open(target.c_str(), O_WRONLY | kFlags);
  if (fd < 0) return errno;
  auto fail = [fd](int err) {
    ::close(fd);
    return err;
  };
  if (!data.empty()) {
    int err = ::posix_fallocate(fd, 0, off_t(data.size()));
    if (err != 0 && err != EOPNOTSUPP && err != EINVAL && err != EBADF) return fail(err);
  }
  if (int err = WriteAll(seam, fd, data)) return fail(err);
  if (::ftruncate(fd, off_t(data.size())) != 0) return fail(errno);
  if (seam.Fsync(fd) != 0) return fail(errno);
  return sys::Close(fd) == 0 ? 0 : errno;
}

}  // namespace dv
