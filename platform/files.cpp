/*
 * Finds, reads, lists and replaces files. A read goes through FindExisting, which turns a typed
 * name into the spelling on disk, then collects raw bytes, and SplitTextLines cuts those into
 * lines. ReplaceFile is the write path: it resolves the target, fills a TempFile through the
 * FileSeam, sets owner, mode and group, then flushes, closes and renames. That order matters,
 * because the rename is the moment the new contents take over the name; the in-place rewrite is
 * the fallback for an existing file when the caller allows it.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "common/text.h"
#include "platform/file_faults.h"
#include "platform/file_in_place.h"
#include "platform/temp_files.h"

namespace dv {

std::string DosPath(std::string_view path) {
  // Only a letter and a colon are dropped, not the slash after them: "C:\BBS\X" becomes "/BBS/X",
  // while "C:X" becomes the relative name "X".
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
    path.remove_prefix(2);
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::string DirectoryOf(std::string_view path) {
  auto slash = path.rfind('/');
  // A bare name gives "" rather than "./", so that directory + name rebuilds the same path; code
  // here that hands the result to a system call puts "." in place of the empty string.
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

bool CanAppendTo(const std::string& path) {
  if (path.empty()) return false;
  // A writable directory would pass the W_OK test too, hence the separate check.
  if (::access(path.c_str(), F_OK) == 0) return !IsDirectory(path) && ::access(path.c_str(), W_OK) == 0;
  std::string dir = DirectoryOf(path);
  // errno is still that of the F_OK probe. Only ENOENT means the entry is missing; a path that
  // cannot be searched is refused. Making an entry needs both write and search permission on the
  // directory.
  return errno == ENOENT && ::access(dir.empty() ? "." : dir.c_str(), W_OK | X_OK) == 0;
}

std::string BaseName(std::string_view path) {
  auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool PathExists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

std::optional<gid_t> SharedGroupOf(const std::string& dir) {
  struct stat st;
  if (::stat(dir.empty() ? "." : dir.c_str(), &st) != 0 || !(st.st_mode & S_IWGRP)) return std::nullopt;
  return st.st_gid;
}

void ShareWithGroup(int fd, gid_t group) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return;
  // uid_t(-1) leaves the owner as it is. Both changes are best effort, so their results are
  // dropped.
  if (st.st_gid != group) (void)::fchown(fd, uid_t(-1), group);
  if ((st.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
    (void)::fchmod(fd, (st.st_mode & 07777) | S_IRGRP | S_IWGRP);
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsSpecialFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

std::optional<std::string> FindExisting(const std::string& path) {
  if (path.empty()) return std::nullopt;
  if (PathExists(path)) return path;
  std::string dir = DirectoryOf(path);
  std::string name = BaseName(path);
  if (name.empty()) return std::nullopt;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = ::readdir(d)) {
    // The first match in directory order wins. With README and readme both present, asking for
    // ReadMe gives whichever readdir returns first, while asking for readme was already answered
    // by the exact test above.
    if (EqualsNoCase(e->d_name, name)) {
      found = dir + e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  auto real = FindExisting(path);
  if (!real) return std::nullopt;
  // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer; it makes no difference to
  // reading a regular file.
  int fd = sys::Open(real->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = sys::Read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, std::size_t(n));
  }
  ::close(fd);
  return out;
}

std::vector<std::string> SplitTextLines(std::string_view bytes) {
  auto eof = bytes.find('\x1a');
  // The cut is at the first Ctrl-Z, wherever it stands: "a", CR LF, "b", Ctrl-Z, "c" gives the
  // lines "a" and "b".
  if (eof != std::string_view::npos) bytes = bytes.substr(0, eof);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // Without a further LF, find returns npos and min turns that into the end of the text; start
    // then passes the end and the loop stops. A closing LF adds no empty line: "a\n" is one line,
    // "a\n\n" is "a" and "".
    std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadTextFile(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return SplitTextLines(*bytes);
}

std::string JoinDosLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

long FileSeam::Write(int fd, const char* data, std::size_t size) { return sys::Write(fd, data, size); }
int FileSeam::Fsync(int fd) { return sys::Fsync(fd); }
int FileSeam::Rename(const char* from, const char* to) { return sys::Rename(from, to); }
FileSeam& FileSeam::Real() {
  static FileSeam real;
  return real;
}

int WriteAll(FileSeam& seam, int fd, std::string_view data) {
  std::size_t done = 0;
  while (done < data.size()) {
    long n = seam.Write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that returns 0 sets no errno and would be repeated for good, so it ends the loop as
    // a full disk.
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    done += std::size_t(n);
  }
  return 0;
}

int ReplaceFile(const std::string& path, std::string_view data, FileSeam& seam, InPlace inPlace) {
  std::string target = SaveTargetOf(path);
  mode_t mode = 0666;
  struct stat st;
  bool existed = ::stat(target.c_str(), &st) == 0;
  if (existed) mode = st.st_mode & 07777;
  const bool inPlaceAllowed = existed && inPlace == InPlace::Allowed;
  // The temporary sits beside the resolved target, not beside a link to it, because rename cannot
  // cross file systems.
  TempFile tmp(DirectoryOf(target));
  // A directory that takes no new file still lets a writable file be rewritten.
  if (tmp.Fd() < 0 && inPlaceAllowed && (tmp.Error() == EACCES || tmp.Error() == EPERM))
    return RewriteInPlace(target, data, seam);
  if (tmp.Fd() < 0) return tmp.Error();
  // The new file must keep the old one's owner and group; when it cannot, the
  // old file is rewritten where it is instead of being replaced.
  struct stat made;
  if (existed && ::fstat(tmp.Fd(), &made) == 0 && (made.st_uid != st.st_uid || made.st_gid != st.st_gid) &&
      ::fchown(tmp.Fd(), st.st_uid, st.st_gid) != 0) {
    if (inPlaceAllowed) return RewriteInPlace(target, data, seam);  // the temporary goes with tmp
    (void)::fchown(tmp.Fd(), uid_t(-1), st.st_gid);  // another node's file: its group at least
  }
  // On this and the later error returns the destructor of tmp closes and removes the temporary,
  // and the target has not been touched.
  if (int err = WriteAll(seam, tmp.Fd(), data)) return err;
  if (!existed) {
    // The umask can only be read by setting it, so it is put straight back. With a umask of 022 a
    // new file's 0666 becomes 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  // Set after the fchown above, since a change of owner can clear the set-user and set-group bits.
  if (::fchmod(tmp.Fd(), mode) != 0) return errno;
  // In a directory the nodes share, a new file, and one that another node
  // made under a narrow umask, come out writable for the group.
  if (std::optional<gid_t> group = SharedGroupOf(DirectoryOf(target)))
    ShareWithGroup(tmp.Fd(), existed ? st.st_gid : *group);
  // The data must reach the disk before the rename; otherwise a crash could leave the target's
  // name on a file whose contents were not yet written.
  if (seam.Fsync(tmp.Fd()) != 0) return errno;
  if (int err = tmp.Close()) return err;
  if (seam.Rename(tmp.Path().c_str(), target.c_str()) != 0) return errno;
  // Gives up ownership only now that the temporary name has become the target, so the destructor
  // has nothing left to remove.
  tmp.Keep();
  return 0;
}

std::optional<std::int64_t> ModificationTime(const std::string& path) {
  auto real = FindExisting(path);
  struct stat st;
  if (!real || ::stat(real->c_str(), &st) != 0) return std::nullopt;
  // Nanoseconds since 1970 are about 1.7e18 for present dates, which fits the 64-bit limit of
  // about 9.2e18.
  return std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Matches greedily and remembers only the latest star. On a mismatch that star swallows one more
// character and matching resumes behind it. For "*.TXT" against "A.B.TXT", the first dot matches,
// "T" fails against "B", and the star grows until it covers "A.B". A dot is an ordinary character,
// so "*.*" does not match "README".
bool WildcardMatch(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || UpperChar(pattern[p]) == UpperChar(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> ListFiles(const std::string& dir, std::string_view pattern) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == ".." || !WildcardMatch(pattern, name)) continue;
    struct stat st;
    std::string full = dir;
    if (!full.empty() && full.back() != '/') full += '/';
    full += name;
    // stat follows links, so a link to a regular file is listed and a dangling one is not.
    if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
  }
  ::closedir(d);
  // Names equal but for case are ordered by their exact bytes, so the listing does not depend on
  // the order readdir gives.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string ua = Upper(a), ub = Upper(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

int DosErrorOf(int err) {
  switch (err) {
    case ENOENT: return kDosFileNotFound;
    case ENOTDIR: return kDosPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kDosAccessDenied;
    default: return err;
  }
}

}  // namespace dv
