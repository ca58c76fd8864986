/*
 * Exercises the one-line field editor at two levels: FieldCommand applies a single command to a
 * text and its cursor position, while EditField runs a whole edit from scripted keys and draws on
 * a terminal. The fixture holds the text, position and context both work on, and gtest builds it
 * anew for each test. Positions count from 1, so the place just after a text of n characters is n
 * + 1.
 */
#include <gtest/gtest.h>

#include <deque>

#include "buffer/field_editor.h"
#include "buffer_test_host.h"

namespace dv {
namespace {

using C = EditorCommand;

struct Field : ::testing::Test {
  MessageBuffer b{5};
  test::ScriptHost host;
  // Built from b and host, so it must stay declared after them: members are initialised in
  // declaration order.
  EditContext ctx{b, host, {}};
  LineRecord field;
  int pos = 1;
  // Stores the position unchecked, so a test can also start from one past the text.
  void Set(std::string_view text, int at) {
    field.Assign(text, "");
    pos = at;
  }
  void Run(C c, char ch = 0, int maxLen = 20, bool colour = true) {
    FieldCommand(ctx, field, c, ch, maxLen, pos, colour);
  }
};

TEST_F(Field, TypingStopsAtTheMaximumLength) {
  for (char ch : std::string_view("abcd")) Run(C::TypeChar, ch, 3);
  EXPECT_EQ(field.Text(), "abc");
  EXPECT_EQ(pos, 4);
  Set("ab", 3);
  // The code byte and the digit need two places and only one is left.
  Run(C::TypeColourCode, '4', 3);  // room for the character only
  EXPECT_EQ(field.Text(), "ab4");
  Set("ab", 3);
  Run(C::TypeColourCode, '4', 4);
  // The literal is in two parts because "\x034" would be read as one hex escape. Two characters
  // plus two make exactly 4, and the cursor goes from 3 to 5.
  EXPECT_EQ(field.Text(), "ab\x03" "4");
  EXPECT_EQ(pos, 5);
}

TEST_F(Field, NoColourCodesWhenColoursAreNotAllowed) {
  // A key is queued so that the colour prefix would have one to read; the empty call list below
  // shows that it did not ask.
  host.keys = {'%'};
  ctx.Options.MciChars.set('%');
  Set("ab", 3);
  Run(C::TypeColourCode, '4', 20, false);
  Run(C::ColourPrefix, 0, 20, false);
  EXPECT_EQ(field.Text(), "ab");
  EXPECT_TRUE(host.calls.empty());  // no key was read for the colour prefix
}

TEST_F(Field, MovesStayWithinTheText) {
  struct Case {
    C command;
    int from, to;
  } cases[] = {
      {C::CursorLeft, 1, 1},  {C::CursorRight, 4, 5}, {C::CursorRight, 5, 5},
      {C::WordRight, 5, 5},   {C::WordRight, 1, 4},   {C::WordLeft, 4, 1},
      {C::LineEnd, 1, 5},     {C::LineStart, 3, 1},
  };
  for (const Case& c : cases) {
    Set("ab cd", c.from);
    // The end position is now 5, where CursorRight stays and LineEnd goes. WordRight from 1 lands
    // on 4, the start of "c".
    field.Truncate(4);  // "ab c"
    Run(c.command);
    EXPECT_EQ(pos, c.to) << int(c.command) << " from " << c.from;
  }
  Set("abc", 9);  // a position past the end is taken back to it
  Run(C::NoCommand);
  EXPECT_EQ(pos, 4);
}

TEST_F(Field, DeletionCommands) {
  // The position is given before (at) and after (pos). DeleteWordLeft from 10 takes the two
  // trailing blanks and "def", which leaves "abc " with the cursor at 5.
  struct Case {
    C command;
    const char* text;
    int at;
    const char* after;
    int pos;
  } cases[] = {
      {C::DeleteWordRight, "abc def  ghi", 5, "abc   ghi", 5},  // the blanks after the word stay
      {C::DeleteWordLeft, "abc def  ", 10, "abc ", 5},
      {C::Backspace, "abc", 1, "abc", 1},
      {C::Backspace, "abc", 3, "ac", 2},
      {C::DeleteChar, "abc", 4, "abc", 4},
      {C::DeleteChar, "abc", 2, "ac", 2},
      {C::DeleteToLineStart, "abcdef", 4, "def", 1},
      {C::DeleteToLineEnd, "abcdef", 4, "abc", 4},
      {C::DeleteCurrentLine, "abcdef", 4, "", 1},
  };
  for (const Case& c : cases) {
    Set(c.text, c.at);
    Run(c.command);
    EXPECT_EQ(field.Text(), c.after) << int(c.command);
    EXPECT_EQ(pos, c.pos) << int(c.command);
  }
}

// The terminal the field editor draws on, recording what it is sent.
struct RecordingTerminal : FieldTerminal {
  // A script has to end with a command that leaves the field, such as Enter or ExitAbort, because
  // ReadCommand needs a key here at every call.
  std::deque<KeyCommand> keys;
  std::vector<std::string> sent;
  KeyCommand ReadCommand() override {
    sent.push_back("|");  // a key read
    KeyCommand k = keys.front();
    keys.pop_front();
    return k;
  }
  void MoveCursor(int col, int row) override {
    sent.push_back("move " + std::to_string(col) + "," + std::to_string(row));
  }
  void SetColour(char c) override { sent.push_back(std::string("colour ") + c); }
  void PutChar(char ch) override { sent.push_back(std::string(1, ch)); }
  void ClearToEndOfLine() override { sent.push_back("clear"); }
};

using Sent = std::vector<std::string>;

TEST_F(Field, EditFieldRedrawsOnlyWhatChanged) {
  RecordingTerminal term;
  Set("ab", 3);
  b.CurColour = '5';
  term.keys = {{C::TypeChar, 'c'}, {C::Backspace, 0}, {C::Backspace, 0}, {C::Enter, 0}};
  EXPECT_TRUE(EditField(ctx, term, field, 10, 24, pos, 20, false));
  // The field starts at column 10, so position 3 is column 12. The "ab" already in it is not sent,
  // since no offer colour is passed.
  EXPECT_EQ(term.sent, (Sent{"colour 0", "move 12,24", "|",
                             "c", "|",                     // typed at the end: just the character
                             "move 12,24", "clear", "|",  // shorter: cleared from the new end
                             "move 11,24", "clear", "|",
                             "colour 5"}));
  EXPECT_EQ(field.Text(), "a");
  EXPECT_EQ(b.CurColour, '5');
}

TEST_F(Field, EditFieldLeftWithAbortRestoresTheColour) {
  RecordingTerminal term;
  b.CurColour = '3';
  term.keys = {{C::TypeChar, 'x'}, {C::ExitAbort, 0}};
  // ExitAbort gives false where Enter gives true, but the colour is put back either way.
  EXPECT_FALSE(EditField(ctx, term, field, 1, 1, pos, 20, true));
  EXPECT_EQ(b.CurColour, '3');
  EXPECT_EQ(term.sent.back(), "colour 3");
}

// An offered text: the first key decides what becomes of it.
TEST_F(Field, OfferedTextIsReplacedTakenOrEdited) {
  struct Case {
    const char* name;
    std::deque<KeyCommand> keys;
    const char* result;
  } cases[] = {
      {"a typed character replaces it", {{C::TypeChar, 'x'}, {C::Enter, 0}}, "x"},
      {"Enter takes it", {{C::Enter, 0}}, "old"},
      {"a cursor key starts editing it", {{C::CursorLeft, 0}, {C::TypeChar, 'x'}, {C::Enter, 0}}, "olxd"},
      {"Backspace empties it and is used up", {{C::Backspace, 0}, {C::TypeChar, 'y'}, {C::Enter, 0}}, "y"},
      {"only the first key", {{C::TypeChar, 'a'}, {C::TypeChar, 'b'}, {C::Enter, 0}}, "ab"},
  };
  for (auto& c : cases) {
    RecordingTerminal term;
    // The cursor starts after the "d", so CursorLeft takes it to 3 and the "x" goes in before the
    // "d".
    Set("old", 4);
    term.keys = c.keys;
    EXPECT_TRUE(EditField(ctx, term, field, 1, 24, pos, 20, false, '*')) << c.name;
    EXPECT_EQ(field.Text(), c.result) << c.name;
  }
  // Shown in the offer's colour until the first key.
  RecordingTerminal term;
  Set("ab", 3);
  term.keys = {{C::Enter, 0}};
  EditField(ctx, term, field, 1, 24, pos, 20, false, '*');
  // Unlike a plain edit, an offer is drawn in full before the first key is read.
  EXPECT_EQ(term.sent, (Sent{"colour 0", "move 1,24", "colour *", "a", "b", "colour 0", "|", "colour 0"}));
}

}  // namespace
}  // namespace dv
