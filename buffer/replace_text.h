#pragma once
// One replacement at the cursor, made the way a user would make it: the
// matched characters deleted with DeleteChar and the replacement typed with
// TypeCharacter, so the paragraph reflows exactly as after typing.
#include "buffer/line_record.h"
#include "buffer/message_buffer.h"

namespace dv {

// Replaces the matchLength characters at the cursor by the characters of
// replacement, each typed in its own colour; the cursor ends just after the
// replacement and CurColour keeps the colour of its last character.
//
// The replacement is always inserted, whatever InsertMode is: typed over the
// text after the match it would destroy it. If a typed character is refused
// (the reflow needs a line the full buffer cannot give), the message is put
// back exactly as it was and the result is false.
bool ReplaceAtCursor(MessageBuffer& b, int matchLength, const LineRecord& replacement);

}  // namespace dv
