#include "quote/quote.h"

namespace dv {

void QuoteCommand(Editor&, bool) {}

}  // namespace dv
