#pragma once
// Reading a message file (or any text file inserted into the message: the
// quote file, a file the caller inserts) into the message buffer.
#include <string>
#include <string_view>
#include <vector>

#include "buffer/message_buffer.h"
#include "save/message_file_ui.h"

namespace dv {

// One line of a message file as the line records it becomes. A line with more
// visible characters than lineWidth goes on in further records (all but the
// last with a soft end), the continuation keeping the colour it had. With host
// kind 2, byte 141 ends a soft line inside the file line and a colour code
// carries the colour's number (byte 0..9) instead of its character.
std::vector<LineRecord> FileLineToRecords(std::string_view fileLine, int lineWidth, int bbsKind);

// Inserts the lines of the text file `name` into the buffer from line
// firstLine on (lines from there move down), showing a loading bar for files
// of 20 bytes or more and keeping two lines of the buffer free. Returns the
// DOS result of opening the file: 0 read, anything else nothing was loaded.
int ReadMessageFile(MessageBuffer& buffer, MessageFileUi& ui, const std::string& name,
                    int firstLine, int bbsKind);

// The lines shown when a message file cannot be opened for a reason that
// stops the run (results 3 and 5); empty for any other result.
std::string LoadFailureMessage(const std::string& name, int result);

// ReadMessageFile, but results 3 and 5 end the run (a Fatal) with their message
// and exit code 1. Any other failure loads nothing and says nothing.
void LoadMessageFile(MessageBuffer& buffer, MessageFileUi& ui, const std::string& name,
                     int firstLine, int bbsKind);

}  // namespace dv
