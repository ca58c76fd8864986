#pragma once
// The one-line field editor: edits a LineRecord in place with the editor's
// own key bindings and commands, redrawing only the characters that changed.
// Key reading and screen output come through FieldTerminal, so the prompt
// layer supplies them and this logic stays free of any terminal.
#include "buffer/dispatcher.h"
#include "buffer/line_record.h"

namespace dv {

struct KeyCommand {
  EditorCommand Command = EditorCommand::NoCommand;
  char Byte = 0;  // the last byte of the key press
};

class FieldTerminal {
 public:
  virtual ~FieldTerminal() = default;
  // One decoded key press (bindings and keyboard macros applied).
  virtual KeyCommand ReadCommand() = 0;
  // Screen columns and rows are 1-based.
  virtual void MoveCursor(int col, int row) = 0;
  virtual void SetColour(char colour) = 0;
  // Shows one character at the cursor, a control character made visible in
  // one column, and moves the cursor one column right.
  virtual void PutChar(char ch) = 0;
  virtual void ClearToEndOfLine() = 0;
};

// Edits field, shown at (column, row) and taken to be on the screen already,
// with the cursor at pos (in/out), until Enter (returns true), ExitAbort or
// ExitMenu (return false). CurColour is '0' while the field is edited and is
// put back afterwards.
//
// With an offeredColour (not 0) a field that holds text offers it, drawn in
// that colour, the way a selected text is: a typed character replaces it,
// Backspace or Delete empties it, Enter takes it, and any other key (a cursor
// key) goes on editing it.
bool EditField(EditContext& ctx, FieldTerminal& term, LineRecord& field, int column, int row,
               int& pos, int maxLen, bool colourAllowed, char offeredColour = 0);

}  // namespace dv
