// The field on the status line: what comes back for the keys typed, what the
// screen shows while it is open, and who typed the answer.
#include <gtest/gtest.h>

#include "dialogues/dialogue_field.h"
#include "dialogues_test_screen.h"
#include "save/stored_line.h"

namespace dv {
namespace {

struct StatusField : test::DialogueScreenTest {
  explicit StatusField(TerminalOptions options = {}) : DialogueScreenTest(options) {}

  FieldAnswer Ask(const std::string& typed, LineRecord& field, int maxLen, bool offered,
                  std::string_view hint = {}) {
    ft.source.Arrive(typed);
    return AskOnStatusLine(Parts(), ctx, "Name? ", field, maxLen, false, offered, hint);
  }
};

TEST_F(StatusField, AnswersForTheKeysTyped) {
  struct Case {
    std::string start, keys;
    bool offered;
    int maxLen;
    bool accepted;
    std::string text;
  } cases[] = {
      {"", "abc\r", false, 60, true, "abc"},
      {"", "abc\x1a", false, 60, false, "abc"},    // left: the caller ignores the field
      {"old", "x\r", false, 60, true, "oldx"},     // the cursor starts after the text
      {"old", "x\r", true, 60, true, "x"},         // an offered text goes at the first key typed
      {"old", "\r", true, 60, true, "old"},        // or is taken as it stands
      {"old", "\bx\r", true, 60, true, "x"},       // Backspace only removes it
      {"old", "\x1b[Dx\r", true, 60, true, "olxd"},  // a move keeps it
      {"", "abcd\r", false, 3, true, "abc"},       // no more than maxLen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    LineRecord field = FieldOf(c.start);
    FieldAnswer answer = Ask(c.keys, field, c.maxLen, c.offered);
    EXPECT_EQ(answer.Accepted, c.accepted);
    EXPECT_EQ(LineToText(field, kPlainForm), c.text);
  }
}

TEST_F(StatusField, PromptAndTextOnTheStatusRowHintOnTheMessageRow) {
  LineRecord field = FieldOf("old");
  Ask("ab\r", field, 60, false, "Type a name");
  EXPECT_EQ(StatusRow(), "Name? oldab");
  EXPECT_EQ(Row(lines.MessageRow()), "Type a name");
  EXPECT_EQ(b.LastLine, 0) << "the message is not touched";
}

// A redraw at a new window size while the field is open: the screen comes
// back at the new size with the hint, the prompt and the text typed so far,
// and the keys after it go on editing the same field.
TEST_F(StatusField, RedrawnAtANewWindowSizeWithTheHint) {
  const int oldStatusRow = lines.StatusRow();
  std::function<void()> afterKey = ft.term->Hooks().AfterKeyHook;
  int keysRead = 0;
  ft.term->Hooks().AfterKeyHook = [&] {
    if (afterKey) afterKey();
    if (++keysRead != 2) return;
    Sent();
    shown.Resize(30);
    SetScreenRows(*ft.term, view, 30);
    (*ft.term->DialogueRedraw())();
  };
  LineRecord field;
  FieldAnswer answer = Ask("abc\r", field, 60, false, "Type a name");
  ASSERT_NE(lines.StatusRow(), oldStatusRow);
  EXPECT_TRUE(answer.Accepted);
  EXPECT_EQ(LineToText(field, kPlainForm), "abc");
  EXPECT_EQ(StatusRow(), "Name? abc");
  EXPECT_EQ(Row(lines.MessageRow()), "Type a name");
}

// The operator's answer is one typed wholly at the console while someone
// other than the caller sits there: a name typed so is not confined.
struct FieldTypedBy : StatusField {
  explicit FieldTypedBy(TerminalOptions options) : StatusField(options) {}
  void TestBody() override {}
};

TEST(StatusFieldWho, ByOperatorOnlyWhenEveryKeyIsTheOperatorsAtAConsoleApart) {
  struct Case {
    bool localOption;
    std::string operatorKeys, callerKeys;
    bool byOperator;
  } cases[] = {
      {true, "ab\r", "", true},
      {false, "ab\r", "", false},  // the console is the caller's own
      {true, "", "ab\r", false},
      {true, "a", "b\r", false},   // one key from the caller's line is enough
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operatorKeys + "|" + c.callerKeys);
    TerminalOptions options;
    options.Local = c.localOption;
    FieldTypedBy f(options);
    fakes::ScriptedSource callerLine(f.ft.clock, false);
    f.ft.term->Input().AddSource(callerLine);
    f.ft.source.Arrive(c.operatorKeys);
    callerLine.Arrive(c.callerKeys);
    LineRecord field;
    FieldAnswer answer = AskOnStatusLine(f.Parts(), f.ctx, "Name? ", field, 60, false);
    EXPECT_TRUE(answer.Accepted);
    EXPECT_EQ(LineToText(field, kPlainForm), "ab");
    EXPECT_EQ(answer.ByOperator, c.byOperator);
  }
}

}  // namespace
}  // namespace dv
