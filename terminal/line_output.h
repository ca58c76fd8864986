#pragma once
// Output to a descriptor that may be slow or stop reading: what the kernel
// takes now (a caller's line, whose own queue bounds the wait), or everything,
// waiting for room when the kernel's buffer is full (the operator's console).
#include <cstdint>
#include <string>

namespace dv {

enum class DrainResult { Done, HungUp, Stalled };
// Whether DrainTo waits for room when the descriptor takes no more.
enum class DrainWait { Never, ForRoom };

// Writes `pending` to `fd` (best opened non-blocking), erasing what went.
// HungUp: the other side has gone (a write error, POLLHUP); Stalled (with
// DrainWait::Never): the rest does not fit now. Whatever could not be
// written stays in `pending`.
DrainResult DrainTo(int fd, std::string& pending, DrainWait wait);

// Whether `fd` takes a byte within `timeoutMs` (0: now).
bool Writable(int fd, int timeoutMs = 0);
// Milliseconds of a clock that never jumps (for spans, not the time of day).
std::int64_t MonotonicMs();

}  // namespace dv
