#include "save/lines_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/files.h"
#include "common/unique_fd.h"
#include "save/message_save.h"

namespace dv {

namespace {

int AppendBytes(const std::string& path, const std::string& bytes) {
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  if (!fd.Valid()) return errno;
  struct stat st;
  if (::fstat(fd.Get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;  // made a FIFO since it was looked at
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    done += std::size_t(n);
  }
  return 0;
}

// Renaming over a read-only file would replace what the file's owner meant
// to keep; refuse as writing into it would.
int ReplaceBytes(const std::string& path, const std::string& bytes) {
  if (PathExists(path) && ::access(path.c_str(), W_OK) != 0) return errno;
  return ReplaceFile(path, bytes);
}

}  // namespace

SaveStatus WriteLinesToFile(const MessageBuffer& buffer, int first, int last, int bbsKind,
                            const std::string& path, LinesFileMode mode, std::string_view after) {
  std::string bytes = EncodeMessageLines(buffer, first, last, bbsKind);
  bytes += after;
  if (IsDirectory(path)) return FileFailure(EISDIR, "Not written:", path);
  if (IsSpecialFile(path)) return NotRegularFile("Not written:", path);
  int err = mode == LinesFileMode::Append ? AppendBytes(path, bytes) : ReplaceBytes(path, bytes);
  return err ? FileFailure(err, "Not written:", path) : SaveStatus{};
}

}  // namespace dv
