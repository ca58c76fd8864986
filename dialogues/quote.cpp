#include "dialogues/quote.h"

#include <algorithm>

#include "common/string_numbers.h"
#include "dialogues/quote_selection.h"
#include "save/file_ops.h"
#include "session/message_file_screen.h"

namespace dv {

namespace {
// Free lines the quote must leave in the buffer (the loader keeps two free,
// the rest is the caller's room to go on writing).
constexpr int kReservedLines = 5;

// The cursor goes to the first line after the message, three lines below the
// window's top where the buffer allows; the window starts higher, at the
// first quoted line, when the window holds it and the cursor together.
void PlaceCursorAfterMessage(MessageBuffer& b, WindowView& view, int firstQuoted) {
  b.MoveCursorTo(b.LastLine + 1, 1);
  int top = b.CurLine - 3;
  if (b.CurLine - firstQuoted <= view.WindowHeight) top = std::min(top, firstQuoted);
  view.ShowFrom(std::max(top, 1), b.MaxLines());
}
}  // namespace

void QuoteCommand(const ScreenParts& parts, const HostForm& form, int quoter, std::string& quotePrefix,
                  bool fromSlashLine) {
  if (fromSlashLine && quoter == 1) {
    parts.T().SignalHost(17);
    return;
  }
  if (fromSlashLine && quoter != 2) return;
  MessageBuffer& b = parts.B();
  StatusLines& status = parts.Status;
  if (!FileExists(kQuotesFile)) {
    status.ShowStatusUntilKey(fromSlashLine ? parts.GetString(kStringNoQuoteFile) : "No text available for quoting.");
    return;
  }
  if (b.MaxLines() - b.LastLine <= kReservedLines) {
    status.ShowStatusUntilKey("You don't have enough lines left.");
    return;
  }
  QuoteOutcome outcome =
      QuoteFromFile(parts.T(), quotePrefix, kQuotesOutFile, b.MaxLines() - b.LastLine - kReservedLines);
  if (outcome.Written) {
    const int firstQuoted = b.CurLine;
    LoadMessage(parts, form, kQuotesOutFile, firstQuoted);
    parts.Out().ClearScreen();
    PlaceCursorAfterMessage(b, parts.View, firstQuoted);
    EraseFile(kQuotesOutFile);
  }
  parts.Screen.FullRedraw();
  if (!outcome.Failure.empty()) status.ShowStatusUntilKey(outcome.Failure);
}

}  // namespace dv
