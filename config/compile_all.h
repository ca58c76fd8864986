#pragma once
// The compile-all run ("-F" or "/F" as the only parameter): every settings and
// key-binding definition file in the configuration directory is compiled,
// with a trace when the operator asks for one.
#include <functional>
#include <string>
#include <string_view>

#include "common/switches.h"
#include "config/config_context.h"

namespace dv {

// True when the command line asks for the compile-all run: exactly one
// parameter, reading "-F" or "/F" in any case, trailing blanks ignored.
bool IsCompileAllRequest(const Arguments& args);

// Runs `compile` with the base name of every ordinary file in the
// configuration directory that matches `pattern`, in name order; the base name
// is the file name without its extension.
using CompileFn = std::function<void(const ConfigContext&, std::string_view baseName)>;
void ForEachConfigFile(const ConfigContext& ctx, std::string_view pattern, const CompileFn& compile);

// Reads one key from the local keyboard: its byte, or -1 when the keyboard is
// closed (end of file).
using ReadKeyFn = std::function<int()>;

// The whole run: banner, the trace question, every *.DEF then every *.KEY,
// "Done!". Returns the exit code (0); fatal definition errors end the program
// through the console. A closed keyboard answers the question with N.
int RunCompileAll(const std::string& configDirectory, const std::string& compiledDirectory, StringFile& strings,
                  const ReadKeyFn& readKey, ConfigConsole& console);

}  // namespace dv
