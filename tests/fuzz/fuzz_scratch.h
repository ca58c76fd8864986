#pragma once
// A scratch directory of the fuzz process for the readers that take a file
// name: each input is written there under the name the reader looks for.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace dv::fuzz {

// The directory, ending with "/"; made once per process.
inline const std::string& ScratchDir() {
  static const std::string dir = [] {
    std::string tmpl = "/tmp/dv-fuzz-XXXXXX";
    if (!::mkdtemp(tmpl.data())) std::abort();
    return tmpl + "/";
  }();
  return dir;
}

inline std::string WriteScratch(std::string_view name, std::string_view bytes) {
  std::string path = ScratchDir() + std::string(name);
  if (ReplaceFile(path, bytes) != 0) std::abort();
  return path;
}

}  // namespace dv::fuzz
