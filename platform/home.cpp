/*
 * Works out the program's directories from the kernel's link to the running executable, falling
 * back to "./" when that link cannot be read.
 */
#include "platform/home.h"

#include <limits.h>
#include <unistd.h>

#include "platform/files.h"

namespace dv {

std::string FindHomeDir() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  // readlink does not terminate the buffer, so the length it returned bounds the string.
  std::string dir = DirectoryOf(std::string(buf, std::size_t(n)));
  return dir.empty() ? "./" : dir;
}

std::string StateDirOf(const std::string& homeDir) {
  const std::string state = homeDir + "STATE/";
  return IsDirectory(state) ? state : homeDir;
}

}  // namespace dv
