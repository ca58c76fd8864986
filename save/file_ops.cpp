#include "save/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_faults.h"
#include "platform/files.h"

namespace dv {

namespace {

// errno of a failed open or unlink as a DOS result. A missing directory part
// is "path not found" on DOS, where POSIX says ENOENT for both cases.
int ResultOf(const std::string& path, int err) {
  if (err == ENOENT) {
    std::string dir = DirectoryOf(path);
    return !dir.empty() && !IsDirectory(dir) ? kDosPathNotFound : kDosFileNotFound;
  }
  if (err == ENAMETOOLONG || err == ELOOP) return kDosPathNotFound;
  if (err == EISDIR) return kDosAccessDenied;
  return DosErrorOf(err);
}

std::string Resolved(const std::string& name) { return FindExisting(name).value_or(name); }

}  // namespace

OpenedFile OpenForReading(const std::string& name) {
  OpenedFile out;
  std::string path = Resolved(name);
  // Non-blocking, so that a FIFO without a writer cannot hold the open.
  out.fd.Reset(sys::Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!out.fd.Valid()) {
    out.result = name.empty() ? 2 : ResultOf(path, errno);
    return out;
  }
  struct stat st;
  if (::fstat(out.fd.Get(), &st) != 0) {
    out.result = DosErrorOf(errno);
  } else if (!S_ISREG(st.st_mode)) {
    out.result = kNotPlainFile;
  } else {
    out.size = std::int64_t(st.st_size);
    return out;
  }
  out.fd.Reset();
  return out;
}

bool FileExists(const std::string& name) { return OpenForReading(name).result == 0; }

std::int64_t FileSizeOf(const std::string& name) { return OpenForReading(name).size; }

int EraseFile(const std::string& name) {
  if (name.empty()) return kDosFileNotFound;
  std::string path = Resolved(name);
  if (IsDirectory(path)) return kDosAccessDenied;
  return ::unlink(path.c_str()) == 0 ? 0 : ResultOf(path, errno);
}

int ErrnoOfResult(int result) {
  switch (result) {
    case kDosFileNotFound: return ENOENT;
    case kDosPathNotFound: return ENOTDIR;
    case kDosAccessDenied: return EACCES;
    case kNotPlainFile: return EISDIR;  // the nearest: "Is a directory"
    default: return result;
  }
}

}  // namespace dv
