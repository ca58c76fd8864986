#include "session/message_file_screen.h"

#include "save/message_load.h"

namespace dv {

void ScreenMessageUi::Write(std::string_view text) { ed_.Out().Write(text); }
void ScreenMessageUi::ShowStatus(std::string_view text) { ed_.Status->ShowStatus(text); }
void ScreenMessageUi::SetColour(char colour) { ed_.Out().SetColour(colour); }
void ScreenMessageUi::ClearToEndOfLine() { ed_.Out().ClearToEndOfLine(); }
void ScreenMessageUi::MoveCursorLeft(int columns) { ed_.Out().MoveCursorLeft(columns); }
void ScreenMessageUi::NewLine() { ed_.Out().NewLine(); }
// The loader asks once per file line. The kernel keeps the keys typed
// meanwhile, so one look at the descriptors every kLinesPerInputLook lines
// keeps the type-ahead without a system call for every line.
void ScreenMessageUi::FillInputQueue() {
  if (fillRequests_++ % kLinesPerInputLook == 0) ed_.T().Input().FillInputQueue();
}

void LoadMessage(Editor& ed, const std::string& name, int firstLine, MessageTail* tail) {
  ScreenMessageUi ui(ed);
  LoadMessageFile(ed.B(), ui, name, firstLine, ed.Run.Form, tail);
}

}  // namespace dv
