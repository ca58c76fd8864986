#include "config/config_context.h"

#include "platform/files.h"

namespace dv {

std::string ConfigDirectoryOf(const std::string& homeDir) { return homeDir + "CONFIG/"; }

std::string CompiledPathFor(const std::string& sourcePath, std::string_view extension) {
  std::string found = FindExisting(sourcePath).value_or(sourcePath);
  std::string name = BaseName(found);
  auto dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  return DirectoryOf(found) + name + std::string(extension);
}

}  // namespace dv
