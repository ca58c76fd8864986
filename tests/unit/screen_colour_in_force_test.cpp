#include <gtest/gtest.h>

#include "buffer/dispatcher.h"
#include "screen/editor_screen.h"
#include "screen/screen_files.h"
#include "screen/screen_host.h"
#include "temp_dir.h"
#include "terminal_fakes.h"

namespace dv {
namespace {

// A status or info text carries colour codes of its own; once it is written
// the terminal is in the text's last colour, whatever SetColour set before.
struct ColourInForce : ::testing::Test {
  fakes::FakeTerminal ft;
  MessageBuffer b{100};
  StatusLines lines{*ft.term, b};
  EditorScreen screen{*ft.term, b, lines};
  test::TempDir home;
  ScreenFiles files{*ft.term, home.Path()};
  ScreenHost host{*ft.term, b, screen, lines, files};
  EditContext ctx{b, host, {}};

  std::string Colour(char c) {
    fakes::FakeTerminal other;
    other.term->Output().SetColour(c);
    return other.Output();
  }
};

TEST_F(ColourInForce, CharacterTypedAfterTheInfoLineKeepsItsColour) {
  b.CurColour = '4';
  DispatchCommand(ctx, EditorCommand::TypeChar, 'a');
  screen.UpdateWindow();
  lines.DrawInfoLine();  // "... ^C4Insert^C0": colour '0' is in force now
  EXPECT_EQ(ft.term->Output().ScreenColour(), '0');
  ft.Output();
  DispatchCommand(ctx, EditorCommand::TypeChar, 'b');
  screen.UpdateWindow();
  EXPECT_EQ(ft.Output(), "\x1b[5;2H" + Colour('4') + "b");
}

TEST_F(ColourInForce, ColourCodeSplitAcrossWritesCounts) {
  OutputStream& out = ft.term->Output();
  out.SetColour('4');
  out.Write("x\x03");
  out.Write("2y");
  EXPECT_EQ(out.ScreenColour(), '2');
}

}  // namespace
}  // namespace dv
