#pragma once
// The version request: "-V" or "/V" as the only parameter (like the compile-all
// run's "-F"), or "--version". It needs no configuration and no terminal, so a
// sysop can ask any installed copy which version it is and which home it uses.
#include <string>

#include "common/switches.h"

namespace dv {

bool IsVersionRequest(const Arguments& args);

// Two lines: the program and its version, then the home directory the program
// finds beside its own file (where CONFIG/, the texts and the records live).
std::string VersionText(const std::string& homeDir);

}  // namespace dv
