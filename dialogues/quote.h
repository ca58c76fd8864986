#pragma once
// Quoting lines of the replied-to message (QUOTES.TXT) into the message.
#include <string>

#include "save/host_form.h"
#include "session/screen_parts.h"

namespace dv {

// The Quote command; `fromSlashLine` is the "/Q" line command, which by
// `quoter` (QUOTER) asks the host to quote (1), quotes here (2) or does
// nothing, and shows its own text when there is nothing to quote. The quoted
// lines are read in the host's `form`; an empty `quotePrefix` (PREFIX)
// becomes the default one at the first quote.
void QuoteCommand(const ScreenParts& parts, const HostForm& form, int quoter, std::string& quotePrefix,
                  bool fromSlashLine);

}  // namespace dv
