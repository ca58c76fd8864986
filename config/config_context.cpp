/*
 * Builds the configuration paths by plain concatenation, so a directory passed in must already end
 * with its slash.
 */
#include "config/config_context.h"

#include "platform/files.h"

namespace dv {

std::string ConfigDirectoryOf(const std::string& homeDir) { return homeDir + "CONFIG/"; }

std::string CompiledPathFor(const std::string& sourcePath, std::string_view extension,
                            const std::string& compiledDir) {
  // A source that is not on disk keeps the spelling given, so a path still comes out.
  std::string found = FindExisting(sourcePath).value_or(sourcePath);
  std::string name = BaseName(found);
  auto dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  return (compiledDir.empty() ? DirectoryOf(found) : compiledDir) + name + std::string(extension);
}

std::string ConfigContext::CompiledPath(const std::string& sourcePath, std::string_view extension) const {
  return CompiledPathFor(sourcePath, extension, CompiledDirectory);
}

}  // namespace dv
