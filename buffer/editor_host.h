#pragma once
// What the editing commands need from the rest of the editor: the screen, a
// key read, and the dialogues that other parts of the program own. The run
// side implements it; buffer/ never sees a terminal.
//
// The dialogue methods default to doing nothing, so a command whose dialogue
// is not there yet is simply inert.
#include <bitset>
#include <string>

#include "buffer/editor_command.h"

namespace dv {

enum class CursorKind { Block, Underline };

class EditorHost {
 public:
  virtual ~EditorHost() = default;

  // --- input and screen ------------------------------------------------
  // The next input byte, waiting as long as needed (the untimed key read).
  virtual char ReadKeyUntimed() = 0;
  // A refused keystroke.
  virtual void Bell() = 0;
  // Forget what the screen shows and draw it all again.
  virtual void FullRedraw() = 0;
  // The standing information on the message line (it shows the typing mode).
  virtual void DrawInfoLine() = 0;
  // Local text cursor shape; called only when the CURSOR setting is on.
  virtual void CursorShape(CursorKind) {}
  // The local screen as it was at start-up until a key, then the editor again.
  virtual void ShowStartScreen() {}
  // The column:line display on the status line before each key wait.
  virtual bool PositionDisplayOn() const { return false; }
  // On: show the position at the next wait. Off: stop and empty the status line.
  virtual void SetPositionDisplay(bool /*on*/) {}

  // --- the window (the screen owns it) -----------------------------------
  // The cursor moves that go by the window: WindowTop, WindowBottom, TextTop,
  // PageUp, PageDown, and MouseGoto to the clicked cell.
  virtual void MoveByWindow(EditorCommand /*command*/, ScreenPoint /*click*/) {}
  // The next header layout (0..4, round), and the screen drawn again.
  virtual void CycleLayout() {}

  // --- dialogues owned elsewhere ----------------------------------------
  virtual void ShowBlock() {}     // the block marks on the status line
  virtual void DeleteBlock() {}
  virtual void MoveBlock() {}     // to the cursor line
  virtual void CopyBlock() {}     // to the cursor line
  virtual void SaveBlock() {}     // lines BlockBegin..BlockEnd to a file
  virtual void SaveText() {}      // lines 1..LastLine to a file
  virtual void InsertFile() {}    // at the cursor line
  virtual void JumpToLine() {}
  virtual void Search() {}
  virtual void SearchReplace() {}
  virtual void SearchAgain() {}
  virtual void Help() {}
  virtual void Quote() {}         // lines of the replied-to message
  virtual void SaveNow() {}       // write the message file and go on editing
  virtual void SignalHost(int /*event*/) {}  // host events 4, 6 and 1
};

// The settings the commands consult, copied in by whoever loads the settings.
struct EditorOptions {
  std::bitset<256> ColourChars;  // COLORS: after the colour key, become CurColour
  std::bitset<256> MciChars;     // MCI: after the colour key, typed as a code
  bool CursorShowsMode = false;  // CURSOR: the cursor shape follows the typing mode
  std::string QuotePrefix = ">";  // what quoted lines begin with (PREFIX without its colour codes)
};

}  // namespace dv
