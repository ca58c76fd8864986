#pragma once
// An exclusive advisory lock shared by every editor instance that uses one home
// directory (one per BBS node, possibly on several machines over a network file
// system): a POSIX fcntl record lock on a whole lock file, held while the object
// lives.
//
// The lock file is a file of its own, never replaced: the files it guards are
// replaced by write-then-rename, and a lock on a file that is renamed over would
// guard an inode nobody opens any more.
//
// fcntl locks belong to the process and vanish when any descriptor of the file
// is closed, so a process holds at most one FileLock on a given lock file.
#include <functional>
#include <string>

namespace dv {

// How long a FileLock waits for another holder. `watch` runs between tries
// (about every 50 ms): it looks after what must not wait meanwhile, such as a
// caller who hangs up, and may throw to give up at once.
struct LockWait {
  int TimeoutMs = -1;  // below 0: until granted
  std::function<void()> Watch;
};

// An fcntl write lock on the whole of the open file `fd`, waiting for it or
// not (F_SETLKW, F_SETLK). 0, or the errno: EAGAIN or EACCES when another
// process holds it.
int LockWholeFile(int fd, bool wait);

class FileLock {
 public:
  // Creates the lock file when missing and waits until the lock is granted,
  // or until the wait's time is up (Error() is then ETIMEDOUT).
  explicit FileLock(const std::string& path, const LockWait& wait = {});
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  // The errno of the failed open or lock; 0 while the lock is held.
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace dv
