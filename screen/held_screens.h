#pragma once
// Both screens as a chat or a shell found them, given back when it ends: the
// local screen's cells (in a screen file, or in memory), the cells a caller
// on a line of their own was sent, the cursor and the colour in force. A
// dialogue that was on them (a prompt, the exit menu) is shown again as it
// was, and what the editing window shows stays what the screen image says.
#include <string>

#include "screen/editor_screen.h"
#include "screen/screen_files.h"
#include "terminal/terminal.h"

namespace dv {

class HeldScreens {
 public:
  // `files`: keep the local screen in the next screen file; null: in memory.
  HeldScreens(Terminal& t, EditorScreen& editor, ScreenFiles* files);
  HeldScreens(const HeldScreens&) = delete;
  HeldScreens& operator=(const HeldScreens&) = delete;

  void Restore();

 private:
  Terminal& t_;
  EditorScreen& editor_;
  ScreenFiles* files_;
  std::string local_, caller_;
  int column_, row_;
  char colour_;
  bool reverse_;
};

}  // namespace dv
