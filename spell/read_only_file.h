#pragma once
// A file opened for reading at explicit offsets, closed when it goes out of
// scope. Reads go through a seam so tests can fail the n-th one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/unique_fd.h"

namespace dv {

class ReadSeam {
 public:
  virtual ~ReadSeam() = default;
  // pread(2): bytes read, 0 at or past the end, -1 with errno set on failure.
  virtual long ReadAt(int fd, void* buffer, std::size_t size, std::int64_t offset);
  static ReadSeam& Real();
};

class ReadOnlyFile {
 public:
  // Opens the exact name, else the one entry matching it without regard to
  // case. Returns 0 or the errno of the failure.
  int Open(const std::string& path, ReadSeam& seam = ReadSeam::Real());
  bool IsOpen() const { return fd_.Valid(); }
  // The file's size in bytes, -1 when it cannot be told.
  std::int64_t Size() const;

  // Reads up to `size` bytes at `offset`, retrying short reads until the end
  // of the file. Returns the bytes read, or -1 with errno set.
  long ReadAt(std::int64_t offset, void* buffer, std::size_t size);

 private:
  UniqueFd fd_;
  ReadSeam* seam_ = &ReadSeam::Real();
};

}  // namespace dv
