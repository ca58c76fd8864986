#pragma once
#include <string>

namespace dv {

// Directory of the running program file, resolved, ending with "/". The
// configuration, dictionary and help files are found relative to it.
std::string FindHomeDir();

}  // namespace dv
