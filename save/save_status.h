#pragma once
// The outcome of writing a file the host will read.
#include <string>
#include <string_view>

namespace dv {

// Why a write did not go through. error 0: it did.
struct SaveStatus {
  int error = 0;        // errno of the call that failed
  std::string message;  // the line shown to the caller, colour codes included
  bool nothingWritten = false;  // done, but there was nothing to write (an empty new message)
  bool Ok() const { return error == 0; }
};

// "<what> <path> (<the system's reason>)" in the warning colour.
SaveStatus FileFailure(int err, std::string_view what, const std::string& path);
// "<what> <path> is not a regular file" (a FIFO, device or socket), error EINVAL.
SaveStatus NotRegularFile(std::string_view what, const std::string& path);

}  // namespace dv
