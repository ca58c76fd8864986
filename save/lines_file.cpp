#include "save/lines_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"
#include "save/message_save.h"

namespace dv {

namespace {

// Renaming over a read-only file would replace what the file's owner meant
// to keep; refuse as writing into it would.
int ReplaceBytes(const std::string& path, const std::string& bytes) {
  if (PathExists(path) && ::access(path.c_str(), W_OK) != 0) return errno;
  return ReplaceFile(path, bytes);
}

// The file is replaced whole, its old bytes and the new ones, so that a
// failure half-way leaves it as it was. A link is not followed.
int AppendBytes(const std::string& path, const std::string& bytes) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return errno;
  if (S_ISLNK(st.st_mode)) return ELOOP;
  if (!S_ISREG(st.st_mode)) return EINVAL;  // made a FIFO since it was looked at
  errno = 0;
  std::optional<std::string> old = ReadFileBytes(path);
  if (!old) return errno ? errno : EIO;
  return ReplaceBytes(path, *old + bytes);
}

}  // namespace

SaveStatus WriteLinesToFile(const MessageBuffer& buffer, int first, int last, const HostForm& form,
                            const std::string& path, LinesFileMode mode, const MessageTail* tail) {
  std::string bytes = EncodeMessageLines(buffer, first, last, form, tail && !tail->Text.empty());
  if (tail) bytes += tail->Text + tail->AfterEnd;
  if (IsDirectory(path)) return FileFailure(EISDIR, "Not written:", path);
  if (IsSpecialFile(path)) return NotRegularFile("Not written:", path);
  int err = mode == LinesFileMode::Append ? AppendBytes(path, bytes) : ReplaceBytes(path, bytes);
  return err ? FileFailure(err, "Not written:", path) : SaveStatus{};
}

}  // namespace dv
