#pragma once
// What the compilers and loaders of the configuration work with: the
// configuration directory, the string file (command names, notices), the
// console for messages, and whether the compile-all trace is on.
#include <string>

#include "config/config_console.h"
#include "config/string_file.h"

namespace dv {

struct ConfigContext {
  std::string Directory;  // ConfigDirectory: HomeDir + "CONFIG/"
  StringFile& Strings;
  ConfigConsole& Console;
  bool VerboseTrace = false;
  // Where the compiled files go: the state directory's CONFIG/ when the
  // sources are where no node may write; empty: beside the sources.
  std::string CompiledDirectory{};

  // The compiled file of `sourcePath` (see CompiledPathFor).
  std::string CompiledPath(const std::string& sourcePath, std::string_view extension) const;
  const std::string& CompiledDir() const { return CompiledDirectory.empty() ? Directory : CompiledDirectory; }
};

// HomeDir (ending with "/") + "CONFIG/".
std::string ConfigDirectoryOf(const std::string& homeDir);

// The path of the compiled file of a source file: the source's name as
// found on disk (any case) with its extension replaced, so "vt100.key" and
// "/KEY:VT100" both compile to the one file, in `compiledDir` (empty: beside
// the source).
std::string CompiledPathFor(const std::string& sourcePath, std::string_view extension,
                            const std::string& compiledDir = {});

}  // namespace dv
