#include <gtest/gtest.h>

#include "terminal/local_screen.h"
#include "terminal/output_stream.h"

namespace dv {
namespace {

const std::string E = "\x1b";
// Strings rather than characters, so that + joins them with literals; written inside one literal,
// "\x03" would swallow a following digit into the escape.
const std::string C = "\x03";

struct Stream {
  explicit Stream(bool pass = false) : out(dev, OutputMode::Terminal, pass, DefaultColourMap()) {}
  std::string Take() {
    out.Flush();
    return dev.Take();
  }
  // Declared before `out`, which is constructed with a reference to it; members are initialised in
  // this order and destroyed in reverse.
  RecordingDevice dev;
  OutputStream out;
};

TEST(OutputFilter, EveryColourCharacterOfTheDefaultMap) {
  struct Case {
    char ch;
    std::string params;
  } cases[] = {{'0', "37;40"},   {'1', "1;36;40"}, {'2', "1;33;40"}, {'3', "35;40"},
               {'4', "1;37;44"}, {'5', "32;40"},   {'6', "1;31;40;5"}, {'7', "1;34;40"},
               {'8', "37;40"},   {'9', "37;40"},   {'A', "37;40"}};
  for (const Case& c : cases) {
    Stream s;
    s.out.Write(C + c.ch);
    // The reset comes first because the parameters only switch things on: without it the
    // brightness or blink of an earlier colour would stay.
    EXPECT_EQ(s.Take(), E + "[0m" + E + "[" + c.params + "m") << c.ch;
  }
}

TEST(OutputFilter, ColourCodeTakesNoColumnAndMaySplitAcrossWrites) {
  Stream s;
  s.out.Write("Hello " + C + "1World");
  EXPECT_EQ(s.Take(), "Hello " + E + "[0m" + E + "[1;36;40mWorld");
  // "Hello World" is 11 visible characters, so the next one goes to column 12.
  EXPECT_EQ(s.out.CurrentColumn(), 12);

  s.out.Write("a" + C);
  s.out.Write("2b");
  EXPECT_EQ(s.Take(), "a" + E + "[0m" + E + "[1;33;40mb");
}

TEST(OutputFilter, ColumnTracking) {
  struct Case {
    std::string text;
    // The position where the next character would go, not that of the last one written.
    int column, row;
  } cases[] = {
      {"\b", 1, 1},                       // backspace at column 1 stays
      {"abcd\b", 4, 1},                   // at column 5 goes to 4
      {std::string(80, 'x'), 1, 2},       // the 80th character wraps
      {std::string(79, 'x'), 80, 1},
      {"ab\r\n", 1, 2},                   // CR returns, LF keeps the column
      {"ab\n", 3, 2},
      {"\t\a", 3, 1},                     // tab and bell count one each
  };
  for (const Case& c : cases) {
    Stream s;
    s.out.Write(c.text);
    EXPECT_EQ(s.out.CurrentColumn(), c.column) << testing::PrintToString(c.text);
    EXPECT_EQ(s.out.CurrentRow(), c.row) << testing::PrintToString(c.text);
    EXPECT_EQ(s.Take(), c.text);
  }
}

TEST(OutputFilter, CentringMarkerAtColumnOneOnly) {
  Stream s;
  s.out.Write("\x02Title\r\n");
  // Five visible characters give 40 - 5 div 2 = 38 blanks.
  EXPECT_EQ(s.Take(), std::string(38, ' ') + "Title\r\n");

  s.out.Write("ab\x02Title\r");  // at column 3 byte 2 is ordinary text
  EXPECT_EQ(s.Take(), "ab\x02Title\r");
}

TEST(OutputFilter, CentredLineWithColourAndTextBeforeIt) {
  Stream s;
  // The width is known only when the CR arrives, so the marked text is held back until then and
  // "!" is counted with it.
  s.out.Write("x\r\x02" + C + "2Hi");
  s.out.Write("!\r");  // the line may be split across writes
  // 40 - 3 div 2 = 39 blanks; the text before the marker comes first.
  EXPECT_EQ(s.Take(), "x\r" + std::string(39, ' ') + E + "[0m" + E + "[1;33;40mHi!\r");
}

TEST(OutputFilter, WriteCentredCountsCodesAndBackspacesAsNothing) {
  Stream s;
  s.out.WriteCentred(C + "1Title");
  EXPECT_EQ(s.Take(), std::string(38, ' ') + E + "[0m" + E + "[1;36;40mTitle\r\n");
  // Half of 100 is more than 40, so the blank count has to be raised to one.
  s.out.WriteCentred(std::string(100, 'x'));  // never fewer than one blank
  EXPECT_EQ(s.Take(), " " + std::string(100, 'x') + "\r\n");
}

TEST(OutputFilter, FormFeedDropsEarlierTextOfTheWriteAndClears) {
  Stream s;
  // "lost" is still in the buffer when the form feed comes, so it never reaches the device.
  s.out.Write("lost\x0ckept");
  EXPECT_EQ(s.Take(), E + "[1;1H" + E + "[2Jkept");
  EXPECT_EQ(s.out.CurrentColumn(), 5);
  EXPECT_EQ(s.out.CurrentRow(), 1);
}

TEST(OutputFilter, LongWritePassesThroughTheBufferInOrder) {
  Stream s;
  std::string text;
  for (int i = 0; i < 40; ++i) text += "ab" + C + "3";  // codes straddle 128-byte chunks
  s.out.Write(text);
  std::string want;
  // Each round gives 14 bytes, 560 in all, so the result spans several buffers.
  for (int i = 0; i < 40; ++i) want += "ab" + E + "[0m" + E + "[35;40m";
  EXPECT_EQ(s.Take(), want);
}

TEST(OutputFilter, PassThroughColourCodesWithBbsKindOne) {
  Stream s(true);
  s.out.Write("a" + C + "5b");
  s.out.MoveCursor(10, 3);
  s.out.ClearToEndOfLine();
  EXPECT_EQ(s.Take(), "a" + C + "5b" + E + "[3;10H" + E + "[K");
  // The block colour is no code the host knows: reverse video, ended
  // before the next code.
  s.out.SetColour(kBlockColour);
  s.out.Write("x");
  s.out.SetColour('0');
  EXPECT_EQ(s.Take(), E + "[7mx" + E + "[0m" + C + "0");
}

TEST(OutputFilter, BlockColourIsBlackOnCyan) {
  Stream s;
  s.out.SetColour(kBlockColour);
  EXPECT_EQ(s.Take(), E + "[0m" + E + "[30;46m");
}

TEST(ScreenOperations, ExactSequences) {
  Stream s;
  s.out.Write("t");
  // The call takes column then row, while the sequence carries row then column.
  s.out.MoveCursor(7, 12);
  EXPECT_EQ(s.Take(), "t" + E + "[12;7H");
  s.out.ClearScreen();
  EXPECT_EQ(s.Take(), E + "[1;1H" + E + "[2J");
  // The cursor is already home after the clear, yet the count is sent as given; only the tracked
  // column is held at 1.
  s.out.MoveCursorLeft(3);
  EXPECT_EQ(s.Take(), E + "[3D");
  s.out.ShowControlChar(1);
  // The character shown is the code plus 64. Leaving reverse resets everything, so the colour is
  // sent again after it, with a reset of its own.
  EXPECT_EQ(s.Take(), E + "[7mA" + E + "[0m" + E + "[0m" + E + "[37;40m");
}

TEST(ScreenOperations, ReverseOffResendsTheColourInForce) {
  Stream s;
  s.out.SetColour('4');
  s.out.ReverseOn();
  s.out.Write("x");
  s.out.SetColour('2');  // ends reverse video first
  EXPECT_FALSE(s.out.ReverseActive());
  // In order: colour 4, reverse on, the text, reverse off with colour 4 restored, and only then
  // colour 2.
  EXPECT_EQ(s.Take(), E + "[0m" + E + "[1;37;44m" + E + "[7mx" + E + "[0m" + E + "[0m" + E +
                          "[1;37;44m" + E + "[0m" + E + "[1;33;40m");
  EXPECT_EQ(s.out.ScreenColour(), '2');
}

// Whatever the two attributes, the change from one takes a terminal to the
// other (the local screen model reads SGR as such a terminal does); bright
// or blink going away resets inside the one sequence.
TEST(ColourChange, TakesTheTerminalFromEveryAttributeToEveryOther) {
  for (int from = 0; from < 256; ++from)
    for (int to = 0; to < 256; ++to) {
      LocalScreen s(1);
      s.Feed(AttributeSequence(std::uint8_t(from)) + AttributeChange(std::uint8_t(from), std::uint8_t(to)));
      ASSERT_EQ(s.Attribute(), to) << from;
    }
  struct Case {
    std::uint8_t from, to;
    std::string bytes;
  } cases[] = {{0x07, 0x07, ""},
               {0x07, 0x0B, E + "[1;36m"},          // '0' to '1': bright comes, the colour changes
               {0x0B, 0x0E, E + "[33m"},            // '1' to '2'
               {0x0E, 0x07, E + "[0;37;40m"},       // bright goes
               {0x07, 0x1F, E + "[1;44m"},          // '0' to '4': bright and a background
               {0x8C, 0x0C, E + "[0;1;31;40m"},     // blink goes
               {0x0C, 0x8C, E + "[5m"}};
  for (const Case& c : cases) EXPECT_EQ(AttributeChange(c.from, c.to), c.bytes) << int(c.from) << " " << int(c.to);
}

// The spell page's terse forms: a colour change says what differs from the
// attribute the terminal is known to show, and only on a terminal that
// moves text; whenever the stream cannot know it the change is whole again.
TEST(ScreenOperations, TerseFormsOnATerminalThatMovesText) {
  Stream s;
  s.out.SetAbilities(TerminalAbilities{true});
  s.out.SetTerseForms(true);
  s.out.SetColour('0');  // nothing sent before: whole
  s.out.MoveCursor(1, 6);
  s.out.SetColour('1');
  s.out.SetColour('1');  // the same attribute: nothing
  s.out.Write(C + "2x");
  s.out.MoveCursor(5, 8);
  s.out.ClearToEndOfScreen();
  EXPECT_EQ(s.Take(), E + "[0m" + E + "[37;40m" + E + "[6H" + E + "[1;36m" + E + "[33mx" + E + "[8;5H" + E + "[J");
  s.out.ShowControlChar(1);  // reverse video ends in a reset: the colour after it is whole
  EXPECT_EQ(s.Take(), E + "[7mA" + E + "[0m" + E + "[0m" + E + "[1;33;40m");
  for (auto unknown : {+[](OutputStream& o) { o.ForgetCursor(); }, +[](OutputStream& o) { o.Write("\x1b[m"); }}) {
    unknown(s.out);
    s.Take();
    s.out.SetColour('0');
    EXPECT_EQ(s.Take(), E + "[0m" + E + "[37;40m");
  }
  s.out.SetTerseForms(false);
  s.out.SetColour('1');
  s.out.MoveCursor(1, 3);
  EXPECT_EQ(s.Take(), E + "[0m" + E + "[1;36;40m" + E + "[3;1H");

  Stream ansi;  // terse forms asked for, but the terminal is not known to follow them
  ansi.out.SetTerseForms(true);
  ansi.out.SetColour('0');
  ansi.out.SetColour('1');
  ansi.out.MoveCursor(1, 3);
  ansi.out.ClearToEndOfScreen();
  EXPECT_EQ(ansi.Take(), E + "[0m" + E + "[37;40m" + E + "[0m" + E + "[1;36;40m" + E + "[3;1H");
}

TEST(ScreenOperations, MoveCursorLeftNeverPastColumnOne) {
  Stream s;
  s.out.Write("abc");
  s.out.MoveCursorLeft(5);
  EXPECT_EQ(s.out.CurrentColumn(), 1);
}

// The chat's wrap after a typed space moves back over an empty word.
TEST(ScreenOperations, MoveCursorLeftByNoColumnsSendsNothing) {
  Stream s;
  s.out.Write("ab ");
  s.Take();
  // Terminals take a count of 0 in this sequence as 1, so sending it would move the cursor a
  // column too far.
  s.out.MoveCursorLeft(0);
  EXPECT_EQ(s.Take(), "");
  EXPECT_EQ(s.out.CurrentColumn(), 4);
}

// The local video device's side of LocalDirect mode, recorded.
struct DirectRecorder : DirectScreen {
  void MoveCursor(int c, int r) override { log += "move " + std::to_string(c) + "," + std::to_string(r) + ";"; }
  void ClearScreen() override { log += "clear;"; }
  void ClearToEndOfLine() override { log += "eol;"; }
  // Kept out of `log`, and stored as int so that attributes compare and print as numbers.
  void SetAttribute(std::uint8_t a) override { attrs.push_back(a); }
  std::string log;
  std::vector<int> attrs;
};

TEST(ScreenOperations, LocalDirectModeSendsNoSequences) {
  RecordingDevice dev;
  DirectRecorder direct;
  OutputStream out(dev, OutputMode::LocalDirect, false, DefaultColourMap(), &direct);
  out.Write("a" + C + "4b\x0c");
  out.MoveCursor(5, 2);
  out.ClearToEndOfLine();
  out.MoveCursorLeft(2);
  out.Flush();
  EXPECT_EQ(dev.Bytes, "a");  // "b" was still pending when the form feed came
  // The colour code pushes "a" out before the attribute changes. A move left becomes an absolute
  // one from the tracked position: column 5 less 2 is 3, in row 2.
  EXPECT_EQ(direct.log, "move 1,1;clear;move 5,2;eol;move 3,2;");
  EXPECT_EQ(direct.attrs, std::vector<int>{0x1F});
}

TEST(ScreenOperations, LocalDirectReverseSwapsColoursAndBack) {
  struct Case {
    char colour;
    int reversed;  // a bright foreground lands in the blink bit
  } cases[] = {{'4', 0xF1}, {'0', 0x70}, {'6', 0xC0}};
  for (const Case& c : cases) {
    RecordingDevice dev;
    DirectRecorder direct;
    OutputStream out(dev, OutputMode::LocalDirect, false, DefaultColourMap(), &direct);
    out.SetColour(c.colour);
    out.ReverseOn();
    out.ReverseOff();
    // Reversing swaps the two halves of the attribute, 0x1F becoming 0xF1. Blink shares a bit with
    // bright background, so it is removed before the swap and does not return when reverse ends.
    std::uint8_t plain = DefaultColourMap()[std::uint8_t(c.colour)] & 0x7F;  // blink is dropped
    EXPECT_EQ(direct.attrs, (std::vector<int>{DefaultColourMap()[std::uint8_t(c.colour)], c.reversed, plain}))
        << c.colour;
  }
}

}  // namespace
}  // namespace dv
