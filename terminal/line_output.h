#pragma once
// Output to a line that may be slow or stop reading: everything is written,
// waiting for room when the kernel's buffer is full, but never longer than
// the stall limit without a single byte going out.
#include <cstdint>
#include <string>

namespace dv {

enum class DrainResult { Done, HungUp, Stalled };

// Writes all of `pending` to `fd` (best opened non-blocking), erasing what
// went. `stallMs` < 0 waits as long as it takes. HungUp: the other side has
// gone (a write error, POLLHUP); Stalled: no byte could go for `stallMs`.
// Whatever could not be written stays in `pending`.
DrainResult DrainTo(int fd, std::string& pending, int stallMs);

// Whether `fd` takes a byte within `timeoutMs` (0: now).
bool Writable(int fd, int timeoutMs = 0);
// Milliseconds of a clock that never jumps (for spans, not the time of day).
std::int64_t MonotonicMs();

}  // namespace dv
