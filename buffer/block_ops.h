#pragma once
// Operations on the block: a range of whole lines BlockBegin..BlockEnd of
// the message (there are no column blocks). A block is valid when
// 1 <= BlockBegin <= BlockEnd; a mark of 0 is not set. None of these
// operations reflows text or moves the cursor line, except that deleting the
// block puts the cursor on its first line.
#include "buffer/message_buffer.h"

namespace dv {

bool BlockValid(const MessageBuffer& b);

// Whether the block can go to line dest: it must be valid, fit in the buffer
// (dest + BlockEnd - BlockBegin < MaxLines) and dest must not lie inside it
// (dest == BlockBegin is before it and allowed).
bool CanPlaceBlockAt(const MessageBuffer& b, int dest);

// Nothing when BlockBegin is not set. Otherwise the cursor goes to line
// BlockBegin and, for a valid block, its lines are deleted: BlockEnd then
// equals BlockBegin and marks the line that followed the block.
void DeleteBlockLines(MessageBuffer& b);

// Inserts a copy of the block before line dest. The marks stay on the source
// lines (which move down when dest is above them); lines that no longer fit
// in a full buffer are not copied. Refused (false, nothing changed) when the
// block cannot be placed there.
bool CopyBlockTo(MessageBuffer& b, int dest);

// Moves the block to stand before line dest; the marks then cover the moved
// lines. Moving down, the lines between close up, so the block begins at
// dest - (BlockEnd - BlockBegin) - 1. Lines travel one at a time (taken out,
// then put back in), so a move needs no free line and never loses one, even
// in a full buffer. Refused like a copy.
bool MoveBlockTo(MessageBuffer& b, int dest);

}  // namespace dv
