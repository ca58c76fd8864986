#pragma once
#include <string>

namespace dv {

// The rebuild test of compiled files: true when the source was modified later
// than the compiled file. A file that cannot be found counts as the oldest
// possible, so a missing compiled file with an existing source gives true and
// a missing source gives false. Times are compared at full resolution.
bool IsNewer(const std::string& compiledPath, const std::string& sourcePath);

}  // namespace dv
