#pragma once
// The file transfers of the editor: writing lines of the message to a file
// (the block, or the whole text) and reading a file into the message at the
// cursor line. A name typed by the caller is kept inside the caller's
// directory (insDir, the INSDIR setting: dialogues/file_names.h); the
// operator's are used as typed. Files hold their lines in the host's form.
#include <string>
#include <vector>

#include "buffer/dispatcher.h"
#include "save/host_form.h"
#include "save/message_tail.h"
#include "session/screen_parts.h"

namespace dv {

// Asks for a name and writes lines first..last there (first > last: an
// empty file), with the unseen tail after them when one is given. An
// existing file is overwritten, appended to or kept, as the user answers. A
// write that fails says why on the status line; the message is never touched.
void SaveLinesAs(const ScreenParts& parts, EditContext& edit, const std::string& insDir, const HostForm& form,
                 int first, int last, const MessageTail* tail = nullptr);

// Asks for a name or a pattern and inserts the file, or the one chosen from
// those matching, before the cursor line.
void InsertFileDialogue(const ScreenParts& parts, EditContext& edit, const std::string& insDir, const HostForm& form);

// Offers names (the first 80) with the list chooser; the chosen one after
// dir, or "" when the user leaves.
std::string ChooseFile(Terminal& t, const std::string& dir, const std::vector<std::string>& names);

}  // namespace dv
