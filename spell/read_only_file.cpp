/*
 * Opens a file read-only and reads from it at given offsets, without a file position shared
 * between reads. Open must succeed first; ReadAt then loops over the seam, which passes each
 * request to the platform call unless a test replaces it.
 */
#include "spell/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

#include "platform/file_faults.h"

namespace dv {

long ReadSeam::ReadAt(int fd, void* buffer, std::size_t size, std::int64_t offset) {
  return sys::ReadAt(fd, buffer, size, off_t(offset));
}

ReadSeam& ReadSeam::Real() {
  static ReadSeam real;
  return real;
}

int ReadOnlyFile::Open(const std::string& path, ReadSeam& seam) {
  fd_.Reset();
  seam_ = &seam;
  auto real = FindExisting(path);
  if (!real) return ENOENT;
  fd_.Reset(sys::Open(real->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  return fd_.Valid() ? 0 : errno;
}

std::int64_t ReadOnlyFile::Size() const {
  struct stat st{};
  return fd_.Valid() && ::fstat(fd_.Get(), &st) == 0 ? std::int64_t(st.st_size) : -1;
}

// Asked for 385 bytes at 1000 and given 100, it asks for 285 at 1100; at the end of the file it
// returns the 100. An error discards what was read so far.
long ReadOnlyFile::ReadAt(std::int64_t offset, void* buffer, std::size_t size) {
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    long n = seam_->ReadAt(fd_.Get(), bytes + done, size - done, offset + std::int64_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += std::size_t(n);
  }
  return long(done);
}

}  // namespace dv
