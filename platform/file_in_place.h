#pragma once
// The two ways whole-file replacement meets files it cannot simply rename
// over: a symbolic link (the file it names is replaced, the link stays) and,
// for the message file, a directory that cannot take a temporary file or a
// file whose owner a new file could not keep (it is rewritten where it is).
#include <string>
#include <string_view>

#include "platform/files.h"

namespace dv {

// The file a save of `path` writes: an existing entry found without regard to
// case, with symbolic links followed to the file they name (which need not
// exist yet); `path` itself when there is no such entry. (An installed home
// links its tag files to where upgrades keep them; the links must stay.)
std::string SaveTargetOf(const std::string& path);

// Writes data over the existing file `target` in place and flushes it. The
// old bytes are read first and kept; the room for the new contents is then
// reserved, so that a full disk fails before a byte has changed. When a later
// call fails the old bytes and size are put back and flushed, so the file
// holds its old or its new contents as far as one file can (a crash half-way
// can still leave it part new). Returns 0 or the errno of the failing call;
// ENOTRECOVERABLE when even the old bytes could not be put back. A file that
// cannot be opened for reading and writing is refused.
int RewriteInPlace(const std::string& target, std::string_view data, FileSeam& seam);

}  // namespace dv
