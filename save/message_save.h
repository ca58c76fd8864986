#pragma once
// Writing the message buffer back to the message file when the caller saves.
//
// The file is replaced as a whole: the new contents go to a temporary file
// beside it, which is renamed over the old one only when everything was
// written. A save that fails (a full disk, a read-only file or directory)
// leaves the old file exactly as it was and says why.
#include <string>
#include <string_view>

#include "buffer/message_buffer.h"
#include "platform/files.h"
#include "save/host_form.h"
#include "save/message_file_ui.h"
#include "save/message_tail.h"

namespace dv {

// The save command a last line may hold ("/S", "/SN", "/SY", "/ES", "/ESN",
// "/SAVE", any case): saveFlag SaveNo for /SN, SaveYes for /SY, else
// NotGiven; commandLine when the line starts with /S (after /ES reads as /S)
// and is not written.
struct SaveCommand {
  SaveFlag saveFlag = SaveFlag::NotGiven;
  bool commandLine = false;
};
SaveCommand ReadSaveCommand(std::string_view lastLine);

// A line of 1 to 9 characters beginning with a backslash and with S second or
// third (\S, \SY, \ES, any case, trailing blanks ignored) is never written.
bool IsBackslashSaveLine(std::string_view text);

// Lines 1..n in the message file's form for the host: the centring byte,
// colour codes, a colour reset after a line that ends in a colour, and the
// line ends (save/stored_line.h; a soft end inside a word as nothing at all,
// so the word stays whole).
std::string EncodeMessageLines(const MessageBuffer& buffer, int n, const HostForm& form);
// The same for lines first..last (nothing when first > last). The last line's
// soft end inside a word is written as nothing only when lastRunsOn (the bytes
// that follow go on with that word, as the unseen rest of a cut line does);
// otherwise as a soft end at a blank, so that nothing written after it (tag
// lines, an appended block) joins the word.
std::string EncodeMessageLines(const MessageBuffer& buffer, int first, int last, const HostForm& form,
                               bool lastRunsOn);

// "Saving n lines... " with its colour codes.
std::string SavingProgressText(int n);

struct MessageSaveContext {
  const MessageBuffer& buffer;
  MessageFileUi& ui;
  HostForm form;                    // how the host keeps its lines
  bool messageFileExisted = false;  // fixed at start-up: no tag lines, empty message erases
  TagBlockWriter* tags = nullptr;   // null: no tag blocks
  FileSeam* seam = nullptr;         // null: the real system calls
  const MessageTail* tail = nullptr;  // what the load kept unseen; null: none
};

// Saves the buffer to `name`, at `moment`: the final save on the way out
// (progress on the terminal) or the save command while editing goes on
// (progress on the status line). `saveFlag` is set to the save flag of the
// last line's command, whether or not the write went through.
// A failed save leaves the file as it was; the save command's failure is
// shown on the status line, the final save's is left to the caller.
SaveStatus SaveMessageFile(const MessageSaveContext& ctx, const std::string& name, SaveMoment moment,
                           SaveFlag& saveFlag);

// True when the message file exists when the run starts, or its name is that
// of a BBS tag file (BBS*.TAG, any case), which gets no tag lines appended.
bool MessageFileExistedAtStart(const std::string& name);

}  // namespace dv
