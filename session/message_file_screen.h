#pragma once
// The message file's way to the screen: the loader's and the saver's progress
// texts on the output stream and the status line, and the loading of a text
// file into the buffer of the running editor.
#include <string>

#include "save/host_form.h"
#include "save/message_file_ui.h"
#include "save/message_tail.h"
#include "screen/status_lines.h"
#include "session/screen_parts.h"
#include "terminal/terminal.h"

namespace dv {

class ScreenMessageUi final : public MessageFileUi {
 public:
  ScreenMessageUi(Terminal& t, StatusLines& status) : t_(t), status_(status) {}
  void Write(std::string_view text) override;
  void ShowStatus(std::string_view text) override;
  void SetColour(char colour) override;
  void ClearToEndOfLine() override;
  void MoveCursorLeft(int columns) override;
  void NewLine() override;
  void FillInputQueue() override;

 private:
  static constexpr unsigned kLinesPerInputLook = 64;
  Terminal& t_;
  StatusLines& status_;
  unsigned fillRequests_ = 0;
};

// The text file `name` loaded into the buffer at `firstLine`; what does not
// fit goes to *tail when one is given (the message file at start-up).
void LoadMessage(const ScreenParts& parts, const HostForm& form, const std::string& name, int firstLine,
                 MessageTail* tail = nullptr);

}  // namespace dv
