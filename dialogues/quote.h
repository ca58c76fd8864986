#pragma once
// Quoting lines of the replied-to message (QUOTES.TXT) into the message.
#include "session/editor.h"

namespace dv {

// The Quote command; `fromSlashLine` is the "/Q" line command, which shows its
// own text when there is nothing to quote.
void QuoteCommand(Editor& ed, bool fromSlashLine);

}  // namespace dv
