#include "platform/file_in_place.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/file_faults.h"

namespace dv {

namespace {
constexpr int kMaxLinks = 16;  // a longer chain is a loop

std::string ReadLink(const std::string& link) {
  char buf[PATH_MAX];
  ssize_t n = ::readlink(link.c_str(), buf, sizeof buf);
  return n > 0 ? std::string(buf, std::size_t(n)) : std::string();
}

// The file's bytes from its start; nullopt (errno set) on a read error.
std::optional<std::string> ReadWhole(int fd) {
  std::string bytes;
  char buf[65536];
  for (;;) {
    ssize_t n = sys::ReadAt(fd, buf, sizeof buf, off_t(bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(buf, std::size_t(n));
  }
}

// Makes `bytes` the whole file, flushed: 0 or the errno of the failing call.
int WriteWhole(int fd, std::string_view bytes, FileSeam& seam) {
  if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
  if (int err = WriteAll(seam, fd, bytes)) return err;
  if (sys::Ftruncate(fd, off_t(bytes.size())) != 0) return errno;
  return seam.Fsync(fd) != 0 ? errno : 0;
}
}  // namespace

std::string SaveTargetOf(const std::string& path) {
  std::string target = FindExisting(path).value_or(path);
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    std::string next = ReadLink(target);
    if (next.empty()) return target;
    if (next.front() == '/') {
      target = next;
    } else {
      target = DirectoryOf(target);
      target += next;
    }
  }
  return target;
}

int RewriteInPlace(const std::string& target, std::string_view data, FileSeam& seam) {
  // Read access is needed to keep the old bytes (and lets the C library
  // reserve room on a file system without its own way: it reads each block
  // before it writes it).
  int fd = sys::Open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);  // no truncation yet
  if (fd < 0) return errno;
  std::optional<std::string> old = ReadWhole(fd);
  int err = old ? 0 : errno;
  if (err == 0 && !data.empty()) {
    err = sys::Fallocate(fd, off_t(data.size()));
    if (err == EOPNOTSUPP || err == EINVAL) err = 0;  // no way to reserve: write anyway
  }
  if (err == 0) err = WriteWhole(fd, data, seam);
  // A failed reservation may have grown the file, a failed write left it part
  // new: the old bytes and size go back.
  if (err != 0 && old && WriteWhole(fd, *old, seam) != 0) err = ENOTRECOVERABLE;
  if (sys::Close(fd) != 0 && err == 0) err = errno;
  return err;
}

}  // namespace dv
