#pragma once
// What loading and saving the message file need from the rest of the editor:
// a few screen operations (the editor implements them on its output stream;
// tests record them) and the writer of the tag blocks that end a saved message.
#include <string>
#include <string_view>

#include "save/save_flag.h"
#include "save/save_status.h"

namespace dv {

class MessageFileUi {
 public:
  virtual ~MessageFileUi() = default;
  // Text with colour codes (byte 3 and a colour character) at the cursor.
  virtual void Write(std::string_view text) = 0;
  // Replaces the status line, the row below the editing window.
  virtual void ShowStatus(std::string_view text) = 0;
  virtual void SetColour(char colour) = 0;
  virtual void ClearToEndOfLine() = 0;
  virtual void MoveCursorLeft(int columns) = 0;
  virtual void NewLine() = 0;
  // Moves keys already waiting on either side into the input queue, so that
  // type-ahead survives a long load.
  virtual void FillInputQueue() = 0;
};

// Appends the personal tag block and then the BBS tag block to the bytes of
// the message file being saved. Called once per save that writes at least one
// message line, after the last one. It decides by itself whether each block is
// written (SaveFlag::SaveYes, an existing message file and the settings
// switch them off) and may tell the caller so on the terminal. A failure (a
// tag file that cannot be read) fails the whole save: the old message file
// stays.
class TagBlockWriter {
 public:
  virtual ~TagBlockWriter() = default;
  virtual SaveStatus AppendTagBlocks(std::string& file, SaveFlag saveFlag, bool messageFileExisted,
                                     MessageFileUi& ui) = 0;
};

}  // namespace dv
