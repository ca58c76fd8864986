/*
 * Decides whether to rebuild, testing the source first so that two missing files give false.
 */
#include "config/is_newer.h"

#include "platform/files.h"

namespace dv {

bool IsNewer(const std::string& compiledPath, const std::string& sourcePath) {
  auto compiled = ModificationTime(compiledPath);
  auto source = ModificationTime(sourcePath);
  if (!source) return false;
  return !compiled || *source > *compiled;
}

}  // namespace dv
