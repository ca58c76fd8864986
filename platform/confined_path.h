#pragma once
// Keeping names typed by a caller inside one directory.
//
// The caller is a stranger on the host's machine: a file name the caller
// types for reading into the message or for writing the message out may name
// only a file inside the directory the operator set aside for it. The test
// is made on the resolved name (".", ".." and every symbolic link followed),
// so neither an absolute name, nor "..", nor a symbolic link placed in the
// directory leads out of it.
#include <optional>
#include <string>

namespace dv {

// The resolved, absolute form of `path` when it lies inside the directory
// `root` (itself resolved; the directory itself counts as inside), else
// nullopt. A relative path is taken from the current directory, as opening it
// would. A path that does not exist yet is judged by its directory, which
// must exist; a symbolic link that leads nowhere is refused, since creating
// the file would follow it. Working on the result instead of the name as
// typed keeps a later open from following a link the test did not see.
std::optional<std::string> ConfinedPath(const std::string& root, const std::string& path);

// The resolved, absolute form of an existing directory; nullopt when there is
// none. "" is the current directory.
std::optional<std::string> ResolvedDirectory(const std::string& dir);

// The current directory, ending with "/" ("" when it cannot be read).
std::string CurrentDirectory();

}  // namespace dv
