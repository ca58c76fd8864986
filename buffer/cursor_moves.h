#pragma once
// Cursor movement: word columns, paging and the mouse click. Paging moves the
// cursor and the window together, so the cursor keeps its window row.
#include <string_view>

#include "buffer/message_buffer.h"

namespace dv {

// First column of the word left of col (1 when there is none).
int WordLeftColumn(std::string_view text, int col);
// Start of the next word right of col, or one column further when col is at
// or after the end of the text.
int WordRightColumn(std::string_view text, int col);

void PageUp(MessageBuffer& b);
void PageDown(MessageBuffer& b);
// Turns the waiting mouse click into a cursor move when it fell inside the
// window; a click elsewhere only clears it.
void MouseGoto(MessageBuffer& b);

}  // namespace dv
