#pragma once
// Editor commands that change the cursor line without the word wrap of
// typing (apart from the Backspaces of DeleteWordLeft).
#include "buffer/message_buffer.h"

namespace dv {

// Blanks left of the cursor, then the word before them, one Backspace each.
// Columns past the end of the text count as blanks.
void DeleteWordLeft(MessageBuffer& b);
// Blanks at the cursor, the word, and the blanks after it; no reflow.
void DeleteWordRight(MessageBuffer& b);
// Columns 1..CurCol-1 go and the cursor goes to column 1.
void DeleteToLineStart(MessageBuffer& b);
void DeleteToLineEnd(MessageBuffer& b);
// Marks a short line as centred ("/C:" in front) and moves down a line, so
// repeated use centres successive lines.
void CentreLine(MessageBuffer& b);

// Blank test for the word commands: a column outside the text is blank.
inline bool BlankAt(const LineRecord& r, int col) { return col > r.Length() || r.CharAt(col) == ' '; }
// The word-right deletion of a message line and of a field: erases at col the
// blanks, then the word and, with blanksAfter, the blanks after it.
void EraseWordAt(LineRecord& r, int col, bool blanksAfter);

}  // namespace dv
