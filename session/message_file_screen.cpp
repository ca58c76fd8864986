#include "session/message_file_screen.h"

#include "save/message_load.h"

namespace dv {

void ScreenMessageUi::Write(std::string_view text) { t_.Output().Write(text); }
void ScreenMessageUi::ShowStatus(std::string_view text) { status_.ShowStatus(text); }
void ScreenMessageUi::SetColour(char colour) { t_.Output().SetColour(colour); }
void ScreenMessageUi::ClearToEndOfLine() { t_.Output().ClearToEndOfLine(); }
void ScreenMessageUi::MoveCursorLeft(int columns) { t_.Output().MoveCursorLeft(columns); }
void ScreenMessageUi::NewLine() { t_.Output().NewLine(); }
// The loader asks once per file line. The kernel keeps the keys typed
// meanwhile, so one look at the descriptors every kLinesPerInputLook lines
// keeps the type-ahead without a system call for every line.
void ScreenMessageUi::FillInputQueue() {
  if (fillRequests_++ % kLinesPerInputLook == 0) t_.Input().FillInputQueue();
}

void LoadMessage(const ScreenParts& parts, const HostForm& form, const std::string& name, int firstLine,
                 MessageTail* tail) {
  ScreenMessageUi ui(parts.T(), parts.Status);
  LoadMessageFile(parts.B(), ui, name, firstLine, form, tail);
}

}  // namespace dv
