#pragma once
#include <string>

namespace dv {

// Directory of the running program file, resolved, ending with "/". The
// configuration, dictionary and help files are found relative to it.
std::string FindHomeDir();

// Where the nodes write (the callers' records, the lock, the compiled
// configuration, the string index, the callers' word lists): the home's
// STATE/ when the home has one (a directory, or a link to one, such as the
// package's /var/lib/darividi), so that the home itself, its programs and
// shipped data, need not be writable by the nodes; else the home itself.
// Ends with "/".
std::string StateDirOf(const std::string& homeDir);

}  // namespace dv
