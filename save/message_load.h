#pragma once
// Reading a message file (or any text file inserted into the message: the
// quote file, a file the caller inserts) into the message buffer.
#include <string>

#include "buffer/message_buffer.h"
#include "save/host_form.h"
#include "save/message_file_ui.h"
#include "save/message_tail.h"

namespace dv {

// Inserts the lines of the text file `name` into the buffer from line
// firstLine on (lines from there move down), showing a loading bar for files
// of 20 bytes or more and keeping two lines of the buffer free. What does not
// fit, and anything after a Ctrl-Z inside the file, goes to *tail when one is
// given (it is dropped otherwise: an inserted file stays on the disk). Returns
// the DOS result of opening the file: 0 read, anything else nothing was loaded.
int ReadMessageFile(MessageBuffer& buffer, MessageFileUi& ui, const std::string& name,
                    int firstLine, const HostForm& form, MessageTail* tail = nullptr);

// The lines shown when a message file cannot be opened for a reason that
// stops the run (kDosPathNotFound, kDosAccessDenied, and kNotPlainFile for a
// directory, FIFO or device); empty for any other result.
std::string LoadFailureMessage(const std::string& name, int result);

// ReadMessageFile, but those three results end the run (a Fatal) with their
// message and exit code 1. Any other failure loads nothing and says nothing.
void LoadMessageFile(MessageBuffer& buffer, MessageFileUi& ui, const std::string& name,
                     int firstLine, const HostForm& form, MessageTail* tail = nullptr);

}  // namespace dv
