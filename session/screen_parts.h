#pragma once
// The pieces of the running editor that a dialogue draws with and works on:
// the terminal, the message and the window on it, the status lines, the
// editor screen and the texts. A small value of references, made from the
// running editor (`Editor::Parts()`) or, in tests, from the pieces a screen
// fixture builds, so that a dialogue needs no more of the run than these.
#include <string>

#include "buffer/message_buffer.h"
#include "config/string_file.h"
#include "screen/editor_screen.h"
#include "screen/status_lines.h"
#include "screen/window_view.h"
#include "terminal/terminal.h"

namespace dv {

struct ScreenParts {
  Terminal& Term;
  MessageBuffer& Buf;
  WindowView& View;
  StatusLines& Status;
  EditorScreen& Screen;
  StringFile& Strings;

  Terminal& T() const { return Term; }
  OutputStream& Out() const { return Term.Output(); }
  MessageBuffer& B() const { return Buf; }
  std::string GetString(int n) const { return Strings.GetString(std::uint16_t(n)); }
};

}  // namespace dv
