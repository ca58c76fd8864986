#pragma once
// The editor screen over a fake terminal, wired the way the editor wires it:
// a 100-line buffer, its view, status lines, window, screen files in a scratch
// home, the host the dispatcher talks to, and the shipped texts; `Parts()`
// hands them to a dialogue as the running editor does.
#include <gtest/gtest.h>

#include <string>

#include "buffer/dispatcher.h"
#include "config/builtin_strings.h"
#include "config_fixture.h"
#include "screen/editor_screen.h"
#include "screen/screen_files.h"
#include "screen/screen_host.h"
#include "session/screen_parts.h"
#include "temp_dir.h"
#include "terminal_fakes.h"

namespace dv::test {

struct EditorScreenTest : ::testing::Test {
  explicit EditorScreenTest(TerminalOptions options = {}) : ft(options) {}
  fakes::FakeTerminal ft;
  MessageBuffer b{100};
  WindowView view;
  StatusLines lines{*ft.term, b, view};
  EditorScreen screen{*ft.term, b, view, lines};
  TempDir home;
  ScreenFiles files{*ft.term, home.Path()};
  ScreenHost host{*ft.term, b, screen, lines, files};
  EditContext ctx{b, host, {}};
  RecordingConsole console;
  StringFile strings = StringFile::InMemory(BuiltInStringFile(), console);

  ScreenParts Parts() { return {*ft.term, b, view, lines, screen, strings}; }

  // What the stream sends for a colour change from '0'.
  static std::string Colour(char c) {
    fakes::FakeTerminal other;
    other.term->Output().SetColour(c);
    return other.Output();
  }
};

}  // namespace dv::test
