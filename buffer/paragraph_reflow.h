#pragma once
// Reflowing the paragraph under the cursor: its lines joined and wrapped
// again at the margin with soft ends, the way typing wraps them. A message
// saved with a hard end on every line (as some hosts want it) reads back as
// one paragraph per line; this makes such a paragraph one again.
#include <string_view>

#include "buffer/line_editing.h"
#include "buffer/message_buffer.h"

namespace dv {

// Whether line text starts a paragraph of its own or stands outside any: an
// empty line, a quoted line (it begins with the visible quote prefix, or
// with ">"), a centred one ("/C:"), or one that begins with a blank (an
// indented first line, a table).
bool StandsApart(std::string_view text, std::string_view quotePrefix);

// The paragraph is the run of lines around the cursor line up to a line
// that stands apart (an indented line opens a paragraph and belongs to it),
// and it ends hard. Its lines are joined with one blank (none where a word
// was cut at a soft end) and filled again; colours go with their characters
// and the cursor stays on its character. A cursor on a line that stands apart
// and is not indented reflows nothing. Reflowing never needs a new line: a
// line is never longer than the margin, so the filled paragraph takes at
// most as many lines as before.
EditStatus ReflowParagraph(MessageBuffer& b, std::string_view quotePrefix);

}  // namespace dv
