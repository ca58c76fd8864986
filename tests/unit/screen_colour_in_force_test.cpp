#include <gtest/gtest.h>

#include "screen_test_editor.h"

namespace dv {
namespace {

// A status or info text carries colour codes of its own; once it is written
// the terminal is in the text's last colour, whatever SetColour set before.
using ColourInForce = test::EditorScreenTest;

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
