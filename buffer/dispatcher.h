#pragma once
// The command dispatchers: what each EditorCommand does to the message
// (DispatchCommand) and to a one-line input field (FieldCommand).
#include "buffer/editor_command.h"
#include "buffer/editor_host.h"
#include "buffer/undo_history.h"
#include "buffer/line_editing.h"
#include "buffer/message_buffer.h"

namespace dv {

// Everything one editing session's commands work on. The commands keep no
// state of their own between calls; the only session state is the buffer's
// (cursor, block, typing mode and colour) and what the host holds (the
// window, the position display, the cursor shape).
struct EditContext {
  MessageBuffer& Buffer;
  EditorHost& Host;
  EditorOptions Options;
  UndoHistory* History = nullptr;  // Undo and Redo ring the bell without one
};

// Executes one command on the message. A refused keystroke (its text would
// need a line that cannot be had) rings the host's bell and reports Refused.
// The commands that end the edit loop (49..52) do nothing here. `click` is
// MouseGoto's argument: the cell the pointer was clicked on.
EditStatus DispatchCommand(EditContext& ctx, EditorCommand command, char character,
                           ScreenPoint click = {});

// Executes one command on a one-line field of at most maxLen characters with
// the cursor at pos (1-based, kept within 1..length+1). There is no word wrap
// in a field; commands that make no sense there do nothing. Colour codes and
// colour changes are accepted only when allowColour is true.
void FieldCommand(EditContext& ctx, LineRecord& field, EditorCommand command, char character,
                  int maxLen, int& pos, bool allowColour);

// Shared by both dispatchers. QuoteNextKey, TypeBackspaceChar and ColourPrefix
// stand for another command: this turns them into it (reading the key they
// need). Returns false when nothing is left to run (a colour was chosen, or
// the key after the colour prefix was dropped).
bool ResolveKeyCommand(EditContext& ctx, EditorCommand& command, char& character, bool allowColour);
// Flips insert/overwrite and, with CURSOR on, the local cursor shape.
void ToggleInsertMode(EditContext& ctx);

}  // namespace dv
