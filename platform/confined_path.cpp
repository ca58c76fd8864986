/*
 * Resolves both the root and the candidate to absolute names, then compares them as text. An
 * existing path goes through realpath whole; one not there yet has its directory resolved and its
 * last component put back. Any failure along the way yields nullopt.
 */
#include "platform/confined_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/files.h"

namespace dv {

namespace {

std::optional<std::string> RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (!::realpath(path.empty() ? "." : path.c_str(), resolved)) return std::nullopt;
  return std::string(resolved);
}

bool Inside(const std::string& root, const std::string& path) {
  if (path == root) return true;
  // The closing slash keeps /a/bc from counting as inside /a/b; a root of "/" already has it.
  std::string prefix = root.back() == '/' ? root : root + "/";
  return path.compare(0, prefix.size(), prefix) == 0;
}

// A name that does not exist: its resolved directory and its last component.
std::optional<std::string> ResolveMissing(const std::string& path) {
  std::string leaf = BaseName(path);
  // The leaf is appended unresolved, so a ".." here would step out after the test.
  if (leaf.empty() || leaf == "." || leaf == "..") return std::nullopt;
  std::optional<std::string> dir = RealPath(DirectoryOf(path));
  if (!dir || !IsDirectory(*dir)) return std::nullopt;
  return (dir->back() == '/' ? *dir : *dir + "/") + leaf;
}

}  // namespace

std::optional<std::string> ConfinedPath(const std::string& root, const std::string& path) {
  std::optional<std::string> top = ResolvedDirectory(root);
  if (!top || path.empty()) return std::nullopt;
  struct stat st;
  std::optional<std::string> real;
  // lstat sees the link itself, so a dangling link counts as existing and fails in RealPath
  // instead of passing as a new name.
  if (::lstat(path.c_str(), &st) == 0)
    real = RealPath(path);  // fails for a link that leads nowhere
  else if (errno == ENOENT)
    real = ResolveMissing(path);
  if (!real || !Inside(*top, *real)) return std::nullopt;
  return real;
}

std::optional<std::string> ResolvedDirectory(const std::string& dir) {
  std::optional<std::string> real = RealPath(dir);
  if (!real || !IsDirectory(*real)) return std::nullopt;
  return real;
}

std::string CurrentDirectory() {
  char buf[PATH_MAX];
  if (!::getcwd(buf, sizeof buf)) return {};
  std::string dir = buf;
  if (dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace dv
