#pragma once
// Word wrap: keeps every paragraph (a chain of lines joined by soft ends)
// filled up to the right margin LineWidth.
//
// After Reformat no line holds more than LineWidth characters. A reflow pulls
// words up only while the receiving line stays below LineWidth (strictly), so
// typing can fill a line one character further than a reflow ever does.
#include "buffer/line_record.h"
#include "buffer/message_buffer.h"

namespace dv {

// Reflows line L after a change: an overlong line is split at a word (the
// tail going to a new line below it) and the rest of the paragraph is filled.
// Returns false, changing nothing, when L is overlong and no line can be
// inserted after it (L is the last line, or the buffer is full): the caller
// then takes back the change that made it overlong.
bool Reformat(MessageBuffer& b, int L);

// Moves the tail of the overlong line src into dst (whose HardEnd is kept).
// The break is the last space at or before lineWidth, but never at or before
// col while col lies inside the line; a line without any space is cut hard at
// lineWidth. The space at the break stays at the end of src. Returns whether
// the break falls inside a word (no blank on either side of it).
bool SplitAtWord(LineRecord& src, LineRecord& dst, int col, int lineWidth);

// Whether a new line can go in after line n without losing anything.
inline bool CanInsertAfter(const MessageBuffer& b, int n) {
  return n + 1 <= b.MaxLines() && !b.Full();
}

}  // namespace dv
