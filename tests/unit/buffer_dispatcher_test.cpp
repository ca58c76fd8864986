/*
 * Sends single editor commands through DispatchCommand and checks the text, the cursor, the block
 * marks and the calls made on the host. The fixture ties a buffer of 100 lines to a scripted host,
 * which records its calls and hands out queued keys. Lines and columns count from 1. In the dumped
 * text "~" after a line is a word gap and "+" a word cut in two.
 */
#include <gtest/gtest.h>

#include "buffer/cursor_moves.h"
#include "buffer/dispatcher.h"
#include "buffer_test_host.h"
#include "buffer_test_lines.h"

namespace dv {
namespace {

using C = EditorCommand;
using test::Dump;
using test::Lines;
using test::Load;
using test::LoadNarrow;
using Calls = std::vector<std::string>;

struct Dispatch : ::testing::Test {
  MessageBuffer b{100};
  test::ScriptHost host;
  EditContext ctx{b, host, {}};
  EditStatus Run(C c, char ch = 0) { return DispatchCommand(ctx, c, ch); }
  // Sets the cursor as given, even past the end of the text, which several tests rely on.
  void At(int line, int col) {
    b.CurLine = line;
    b.CurCol = col;
  }
};

TEST(WordColumns, TableOnAbcDefGhi) {
  const std::string_view text = "abc def ghi";
  struct Case {
    int from, right, left;
  } cases[] = {{1, 5, 1}, {2, 5, 1}, {4, 9, 1}, {9, 12, 5}, {11, 12, 9}, {12, 13, 9}, {30, 31, 9}};
  // The words start at columns 1, 5 and 9 and the text ends at 11. Right from the last word goes
  // to 12, just after the text; from there on it moves one column at a time, so 30 gives 31.
  for (const Case& c : cases) {
    EXPECT_EQ(WordRightColumn(text, c.from), c.right) << c.from;
    EXPECT_EQ(WordLeftColumn(text, c.from), c.left) << c.from;
  }
}

TEST_F(Dispatch, WordRightStopsAtTheMarginPlusOne) {
  // From column 12 a word right gives 13, the margin plus one. The second would give 14 and is
  // held at 13.
  b.LineWidth = 12;
  Load(b, {"abc def ghi"});
  At(1, 12);
  Run(C::WordRight);
  EXPECT_EQ(b.CurCol, 13);
  Run(C::WordRight);
  EXPECT_EQ(b.CurCol, 13);
}

TEST_F(Dispatch, WindowCommandsGoToTheHostWithTheirClick) {
  Run(C::PageDown);
  // The host records the command's number, then the click as column:row; commands sent without a
  // click show 0:0.
  DispatchCommand(ctx, C::MouseGoto, 0, {7, 9});
  Run(C::TextTop);
  EXPECT_EQ(host.calls, (Calls{"Window16@0:0", "Window55@7:9", "Window13@0:0"}));
}

TEST_F(Dispatch, CursorMovesWrapAtLineEnds) {
  b.LineWidth = 10;
  Load(b, {"abc", "de"});
  At(2, 1);
  Run(C::CursorLeft);
  EXPECT_EQ(b.CurLine, 1);
  EXPECT_EQ(b.CurCol, 4);
  // Column 11 is one past the margin of 10, the last place on the line, so the next move right
  // wraps.
  At(1, 11);
  Run(C::CursorRight);
  EXPECT_EQ(b.CurLine, 2);
  EXPECT_EQ(b.CurCol, 1);
  At(1, 1);
  Run(C::CursorLeft);
  Run(C::CursorUp);
  EXPECT_EQ(b.CurLine, 1);
  EXPECT_EQ(b.CurCol, 1);
  Run(C::TextEnd);
  EXPECT_EQ(b.CurLine, 3);
}

TEST_F(Dispatch, DeleteWordRightTakesTheWordAndTheBlanksAfterIt) {
  Load(b, {"abc def  ghi"});
  At(1, 5);
  Run(C::DeleteWordRight);
  EXPECT_EQ(Dump(b), (Lines{"abc ghi"}));
  EXPECT_EQ(b.CurCol, 5);
}

TEST_F(Dispatch, DeleteWordLeftCountsColumnsPastTheEndAsBlanks) {
  Load(b, {"abc def "});
  // The text has 8 characters, so columns 9 to 14 are passed over as blanks, then the real blank
  // and "def", down to column 5.
  At(1, 15);
  Run(C::DeleteWordLeft);
  EXPECT_EQ(Dump(b), (Lines{"abc "}));
  EXPECT_EQ(b.CurCol, 5);
}

TEST_F(Dispatch, LineDeletionsDoNotReflow) {
  b.LineWidth = 10;
  Load(b, {"abc def~", "gh"});
  // "gh" would fit on the shortened line but must stay where it is, and the gap mark "~" must
  // survive both deletions.
  At(1, 5);
  Run(C::DeleteToLineEnd);
  EXPECT_EQ(Dump(b), (Lines{"abc ~", "gh"}));
  Run(C::DeleteToLineStart);
  EXPECT_EQ(Dump(b), (Lines{"~", "gh"}));
  EXPECT_EQ(b.CurCol, 1);
  At(1, 3);
  Run(C::DeleteCurrentLine);
  EXPECT_EQ(Dump(b), (Lines{"gh"}));
  EXPECT_EQ(b.CurCol, 1);
}

// A line deleted or opened between the two halves of a cut word ('+') left
// the first half cut, and the save glued it onto the next line.
TEST_F(Dispatch, LineCommandsBetweenCutWordHalvesLeaveAGap) {
  b.LineWidth = 10;
  // Either command parts "abcdefghij" from "klmnop": one takes the second half away, the other
  // puts an empty line before it.
  for (C c : {C::DeleteCurrentLine, C::InsertLineAbove}) {
    Load(b, {"abcdefghij+", "klmnop", "next"});
    At(2, 1);
    Run(c);
    EXPECT_EQ(b.Line(1).EndsInWord, false) << int(c);
  }
  Load(b, {"abcdefghij+", "klmnop"});
  At(1, 1);
  Run(C::InsertLineBelow);
  EXPECT_EQ(Dump(b), (Lines{"abcdefghij~", "", "klmnop"}));
}

TEST_F(Dispatch, CentreLine) {
  // The prefix "/C:" needs three columns and the line must stay below the width: "abcdefg" has 7,
  // and 7 + 3 is already 10.
  b.LineWidth = 10;
  Load(b, {"", "hi", "abcdefg"});
  At(1, 4);
  Run(C::CentreLine);  // empty: only moves down
  Run(C::CentreLine);
  Run(C::CentreLine);  // too long to centre
  EXPECT_EQ(Dump(b), (Lines{"", "/C:hi", "abcdefg"}));
  EXPECT_EQ(b.CurLine, 4);
  EXPECT_EQ(b.CurCol, 1);
}

TEST_F(Dispatch, InsertLinesAndBlockMarks) {
  Load(b, {"a", "b"});
  At(2, 1);
  Run(C::MarkBlockBegin);
  Run(C::MarkBlockEnd);
  Run(C::InsertLineAbove);
  Run(C::InsertLineBelow);
  EXPECT_EQ(Dump(b), (Lines{"a", "", "", "b"}));
  EXPECT_EQ(b.BlockBegin, 4);  // the marks stay on the line "b"
  EXPECT_EQ(b.BlockEnd, 4);
  EXPECT_EQ(host.calls, (Calls{"ShowBlock", "ShowBlock"}));
}

TEST_F(Dispatch, KeysThatStandForOtherCommands) {
  ctx.Options.MciChars.set('%');
  ctx.Options.ColourChars.set('4');
  // Each of the first four commands below takes one key, in this order; TypeBackspaceChar takes
  // none. The '4' adds nothing to the text and only colours the backspace after it.
  host.keys = {'\x01', '%', '4', 'z'};
  Run(C::QuoteNextKey);
  Run(C::ColourPrefix);  // MCI character: typed as a code
  Run(C::ColourPrefix);  // colour character: the colour of what follows
  Run(C::ColourPrefix);  // neither: dropped
  Run(C::TypeBackspaceChar);
  EXPECT_EQ(b.Line(1).Text(), std::string("\x01\x03%\b"));
  EXPECT_EQ(b.Line(1).Colours(), "0004");
  EXPECT_EQ(b.CurColour, '4');
}

TEST_F(Dispatch, ScreenCommandsGoToTheHost) {
  Run(C::CycleLayout);
  Run(C::TogglePosition);
  Run(C::TogglePosition);
  EXPECT_FALSE(host.positionOn);
  // From here the cursor's shape follows the mode: a block for overwriting, an underline for
  // inserting. ExitSave makes no call on the host.
  ctx.Options.CursorShowsMode = true;
  Run(C::ToggleInsert);
  EXPECT_FALSE(b.InsertMode);
  Run(C::ToggleInsert);
  Run(C::HostEvent6);
  Run(C::Quote);
  Run(C::ExitSave);
  EXPECT_EQ(host.calls, (Calls{"CycleLayout", "PositionOn", "PositionOff", "Block", "DrawInfoLine",
                               "Underline", "DrawInfoLine", "Signal6", "Quote"}));
}

TEST_F(Dispatch, RefusedKeystrokeRingsTheBell) {
  MessageBuffer full(1);
  LoadNarrow(full, {"aaaaaaaaaa"});
  // Just after a full line. The character would have to wrap, and a buffer of one line has nowhere
  // to put it.
  full.CurCol = 11;
  EditContext fullCtx{full, host, {}};
  EXPECT_EQ(DispatchCommand(fullCtx, C::TypeChar, 'x'), EditStatus::Refused);
  EXPECT_EQ(host.calls, (Calls{"Bell"}));
  EXPECT_EQ(Dump(full), (Lines{"aaaaaaaaaa"}));
}

TEST_F(Dispatch, BackspaceAtTheVeryStartDoesNothing) {
  Load(b, {"abc"});
  At(1, 1);
  Run(C::Backspace);
  EXPECT_EQ(Dump(b), (Lines{"abc"}));
}

TEST_F(Dispatch, CursorOutsideTheBufferIsBroughtBackBeforeACommand) {
  MessageBuffer small(3);
  EditContext smallCtx{small, host, {}};
  small.CurLine = 4;  // TextEnd of a full buffer leaves it here
  DispatchCommand(smallCtx, C::TypeChar, 'q');
  EXPECT_EQ(small.Line(3).Text(), "q");
  EXPECT_TRUE(small.Scratch().Empty());
}

}  // namespace
}  // namespace dv
