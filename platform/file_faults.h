#pragma once
// The file layer's system calls, behind one seam so that a test build can fail
// the n-th of them: every open, read, write, fsync, rename and close the
// editor makes on its files goes through here (and the room reservation and
// truncation of a file rewritten in place). Built with DV_FAULT_INJECTION
// (the test build) the calls count and can fail or write short on request;
// otherwise they are the plain system calls.
//
// The counter is process-wide state, like the signal flags: the fault
// campaign arms it around one operation at a time, nothing else touches it.
#include <sys/types.h>

#include <cstddef>

namespace dv::sys {

int Open(const char* path, int flags, mode_t mode = 0);
int MakeTemp(char* pathTemplate);  // mkstemp: counts as an open
ssize_t Read(int fd, void* buffer, std::size_t size);
ssize_t ReadAt(int fd, void* buffer, std::size_t size, off_t offset);
ssize_t Write(int fd, const void* data, std::size_t size);
int Fsync(int fd);  // the data and the size (fdatasync); times need not wait
int Rename(const char* from, const char* to);
int Close(int fd);
int Fallocate(int fd, off_t size);  // posix_fallocate from 0: 0 or the errno, errno untouched
int Ftruncate(int fd, off_t size);

enum class FaultMode {
  Fail,   // the n-th call of any kind fails (EIO; a write ENOSPC)
  Short,  // the n-th write writes half of what it was given (at least one byte)
};

// Counts calls from now on and injects one fault at call n (n from 1;
// 0: count only). Without DV_FAULT_INJECTION nothing is counted.
void ArmFaults(long n, FaultMode mode);
// Calls counted since ArmFaults (writes only, in Short mode); stops counting.
long DisarmFaults();

}  // namespace dv::sys
