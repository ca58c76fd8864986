/*
 * Each wrapper asks FailThisCall whether its turn to fail has come; if so it reports an error as
 * the real call would, otherwise it passes its arguments straight through. ArmFaults resets the
 * shared counter and picks the call and mode, and DisarmFaults ends the counting and returns the
 * tally. Without DV_FAULT_INJECTION the check is constantly false and that state does not exist.
 */
#include "platform/file_faults.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace dv::sys {

namespace {
#ifdef DV_FAULT_INJECTION
bool g_armed = false;
long g_failAt = 0;
long g_count = 0;
FaultMode g_mode = FaultMode::Fail;

// True when this call is the one to fail.
bool FailThisCall(bool isWrite) {
  if (!g_armed || (g_mode == FaultMode::Short && !isWrite)) return false;
  // Counting starts at 1, so a g_failAt of 3 hits the third call and 0 hits none.
  return ++g_count == g_failAt;
}
#else
constexpr bool FailThisCall(bool) { return false; }
#endif

int Failed(int err) {
  errno = err;
  return -1;
}
}  // namespace

int Open(const char* path, int flags, mode_t mode) {
  if (FailThisCall(false)) return Failed(EIO);
  return ::open(path, flags, mode);
}

int MakeTemp(char* pathTemplate) {
  if (FailThisCall(false)) return Failed(EIO);
  return ::mkstemp(pathTemplate);
}

ssize_t Read(int fd, void* buffer, std::size_t size) {
  if (FailThisCall(false)) return Failed(EIO);
  return ::read(fd, buffer, size);
}

ssize_t ReadAt(int fd, void* buffer, std::size_t size, off_t offset) {
  if (FailThisCall(false)) return Failed(EIO);
  return ::pread(fd, buffer, size, offset);
}

ssize_t Write(int fd, const void* data, std::size_t size) {
  if (FailThisCall(true)) {
#ifdef DV_FAULT_INJECTION
    // Five bytes become two; a single byte goes whole, since half would round to 0.
    if (g_mode == FaultMode::Short) return ::write(fd, data, size > 1 ? size / 2 : size);
#endif
    return Failed(ENOSPC);
  }
  return ::write(fd, data, size);
}

int Fsync(int fd) {
  if (FailThisCall(false)) return Failed(EIO);
  return ::fdatasync(fd);
}

int Rename(const char* from, const char* to) {
  if (FailThisCall(false)) return Failed(EIO);
  return ::rename(from, to);
}

int Close(int fd) {
  if (FailThisCall(false)) {
    ::close(fd);  // as on Linux: the descriptor is gone even when close reports an error
    // Set after the real close, which may change errno itself.
    return Failed(EIO);
  }
  return ::close(fd);
}

int Fallocate(int fd, off_t size) {
  // posix_fallocate returns its error instead of setting errno, so Failed does not fit here.
  if (FailThisCall(false)) return EIO;
  return ::posix_fallocate(fd, 0, size);
}

int Ftruncate(int fd, off_t size) {
  if (FailThisCall(false)) return Failed(EIO);
  return ::ftruncate(fd, size);
}

#ifdef DV_FAULT_INJECTION
void ArmFaults(long n, FaultMode mode) {
  g_armed = true;
  g_failAt = n;
  g_count = 0;
  g_mode = mode;
}

long DisarmFaults() {
  g_armed = false;
  return g_count;
}
#else
void ArmFaults(long, FaultMode) {}
long DisarmFaults() { return 0; }
#endif

}  // namespace dv::sys
