#pragma once
// Typing and deleting on the cursor line of a MessageBuffer, with the word
// wrap that follows every change.
//
// No operation here loses or overwrites text it was not asked to remove, and
// none touches a line past MaxLines: a keystroke whose text would need a new
// line where none can be had (the buffer is full, or the cursor is on the
// last line) changes nothing and reports Refused, for the editor to ring the
// bell.
#include "buffer/message_buffer.h"

namespace dv {

enum class EditStatus { Done, Refused };

// Types ch at the cursor, inserting or overwriting by InsertMode; withCode
// puts a byte 3 in front of it (a colour code once the text is stored).
EditStatus TypeCharacter(MessageBuffer& b, char ch, bool withCode);
// Deletes left of the cursor, or at column 1 joins the line to the previous
// one. Never called at line 1, column 1.
EditStatus Backspace(MessageBuffer& b);
// Deletes under the cursor, or after the end of the text joins the next line.
EditStatus DeleteChar(MessageBuffer& b);
// Splits the line at the cursor, or opens an empty line below; the line it
// was pressed on always ends its paragraph.
EditStatus Enter(MessageBuffer& b);
// Moves to the next tab stop (columns 1, 1 + TabWidth, ...), inserting
// spaces in insert mode.
EditStatus Tab(MessageBuffer& b);

}  // namespace dv
