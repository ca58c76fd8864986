#include "platform/temp_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/file_faults.h"
#include "platform/file_lock.h"

namespace dv {

namespace {
constexpr int kSlots = 8;  // files written at the same time; a save needs one
char g_names[kSlots][PATH_MAX];
volatile sig_atomic_t g_used[kSlots];

// The signals are held off while a name goes in or out of the table, so a
// handler never sees a half-copied name.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &old_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};

bool OurPattern(const char* name) {
  return std::strncmp(name, kTempPrefix, sizeof kTempPrefix - 1) == 0 &&
         std::strlen(name) == sizeof kTempPrefix - 1 + 6;
}
}  // namespace

TempFile::TempFile(const std::string& dir) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string tmpl = dir + kTempPrefix + "XXXXXX";
    if (tmpl.size() >= PATH_MAX) {
      error_ = ENAMETOOLONG;
      return;
    }
    {
      SignalsHeld held;
      int fd = sys::MakeTemp(tmpl.data());
      if (fd < 0) {
        error_ = errno;
        return;
      }
      ::fcntl(fd, F_SETFD, FD_CLOEXEC);
      for (int i = 0; i < kSlots && slot_ < 0; ++i) {
        if (g_used[i]) continue;
        std::memcpy(g_names[i], tmpl.c_str(), tmpl.size() + 1);
        g_used[i] = 1;
        slot_ = i;
      }
      fd_ = fd;
      path_ = tmpl;
      owned_ = true;
    }
    // A start-up sweep in another process may have found the file before the
    // lock was on it and removed it: then make another. (Where the file
    // system has no locks the file is written unlocked, and no sweep can
    // lock it either.)
    LockWholeFile(fd_, true);
    struct stat st;
    if (::fstat(fd_, &st) != 0 || st.st_nlink > 0) return;
    ::close(std::exchange(fd_, -1));
    Keep();
  }
  error_ = EEXIST;
}

TempFile::~TempFile() {
  if (fd_ >= 0) ::close(fd_);
  if (owned_) ::unlink(path_.c_str());
  Keep();
}

int TempFile::Close() {
  int fd = std::exchange(fd_, -1);
  return fd >= 0 && sys::Close(fd) != 0 ? errno : 0;
}

void TempFile::Keep() {
  owned_ = false;
  if (slot_ < 0) return;
  SignalsHeld held;
  g_used[slot_] = 0;
  slot_ = -1;
}

void RemoveTempFiles() {
  for (int i = 0; i < kSlots; ++i) {
    if (!g_used[i]) continue;
    ::unlink(g_names[i]);
    g_used[i] = 0;
  }
}

int RemoveStaleTempFiles(const std::string& dir) {
  std::string base = dir.empty() ? "./" : dir;
  DIR* d = ::opendir(base.c_str());
  if (!d) return 0;
  int removed = 0;
  while (dirent* e = ::readdir(d)) {
    if (!OurPattern(e->d_name)) continue;
    std::string path = base + e->d_name;
    int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st, now;
    // Held by a running writer, or not the file the name now names: leave it.
    if (LockWholeFile(fd, false) == 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        ::lstat(path.c_str(), &now) == 0 && now.st_ino == st.st_ino && now.st_dev == st.st_dev &&
        ::unlink(path.c_str()) == 0)
      ++removed;
    ::close(fd);
  }
  ::closedir(d);
  return removed;
}

}  // namespace dv
