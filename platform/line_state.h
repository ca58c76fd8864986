#pragma once
// A caller's descriptor as we found it, put back on every way out: its file
// status flags (we make it non-blocking) and, for a serial device we set to
// raw mode, its terminal modes. Like the console's modes, the saved state lives
// in this unit, because the restorer is a plain function a signal handler calls.
namespace dv {

// Remembers `fd`'s flags (and, with `modes`, its terminal modes) the first
// time it is named, and registers the restorer. Up to four descriptors.
void KeepLineState(int fd, bool modes);
// Puts back everything kept (also run by the restorer; safe in a signal handler).
void RestoreLineStates();

// Puts back and forgets what was kept of `fd` (before it is closed).
void ReleaseLineState(int fd);

// Sets O_NONBLOCK on `fd` after keeping its flags; false when `fd` is not open.
bool MakeNonBlocking(int fd);

}  // namespace dv
