#pragma once
// A one-line input field on the status line after a prompt, as the search,
// jump and file dialogues use it, and who typed into it.
#include <string>
#include <string_view>

#include "buffer/dispatcher.h"
#include "session/screen_parts.h"

namespace dv {

struct FieldAnswer {
  bool Accepted = false;  // Enter; false when the field was cancelled
  // Every key of the field came from the operator's own keyboard, and the
  // operator is someone other than the caller (a caller device is active, or
  // LOCAL is on). A name typed so is not confined to the caller's directory.
  bool ByOperator = false;
};

// Shows prompt with ShowStatus, the field's contents after it, and edits the
// field there with the cursor after its last character. An `offered` text is
// shown selected until the first key (EditField's offer). A `hint` goes on
// the message line first and stays there while the field is open, a redraw
// at a new window size included. The keys are edited as the message's
// editing commands edit a line (`edit`: its host's bell, the typing colour).
FieldAnswer AskOnStatusLine(const ScreenParts& parts, EditContext& edit, std::string_view prompt,
                            LineRecord& field, int maxLen, bool colourAllowed, bool offered = false,
                            std::string_view hint = {});

// A stored-form text as a field record (no line width of its own: a field
// holds up to a line record's capacity).
LineRecord FieldOf(std::string_view storedText);

}  // namespace dv
