#pragma once
// Lines of the message written to a file of the user's choosing (the block,
// or the whole text), in the message file's form for the host and
// without tag lines, so that reading the file back in gives the same lines.
#include <string>
#include <string_view>

#include "buffer/message_buffer.h"
#include "save/host_form.h"
#include "save/message_tail.h"
#include "save/save_status.h"

namespace dv {

enum class LinesFileMode {
  Create,     // a new file, or an old one replaced as a whole
  Append,     // after the end of an existing file
};

// Writes lines first..last (first > last: none, an empty file is made) to
// path. A new or replaced file is written beside the target and renamed over
// it, so a failure leaves any old file as it was; a read-only file is not
// replaced. Appending never follows a symbolic link in the last component.
// The message in the buffer is never touched; a failure is returned with its
// reason for the status line. `tail`, when given, follows the lines as it
// stands (the unseen rest of the message when the whole text is written).
SaveStatus WriteLinesToFile(const MessageBuffer& buffer, int first, int last, const HostForm& form,
                            const std::string& path, LinesFileMode mode,
                            const MessageTail* tail = nullptr);

}  // namespace dv
