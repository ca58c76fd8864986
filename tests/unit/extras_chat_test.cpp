// The chat over the editor screen: which side's keys end it in each form,
// where each side's text goes, and the editor screen given back untouched.
#include <gtest/gtest.h>

#include "buffer_test_lines.h"
#include "extras/chat.h"
#include "screen_test_editor.h"

namespace dv {
namespace {

constexpr int kSplit = 0, kLine = 1;

struct Chat : test::EditorScreenTest {
  // A caller's line beside the operator's keyboard; the fake clock waits for
  // the operator's keys, so the caller's all arrive at once.
  Chat() : caller(ft.clock, false) {
    ft.term->Input().AddSource(caller);
    ft.clock.Source = &ft.source;
  }
  void SetUp() override {
    test::Load(b, {"first line"});
    screen.FullRedraw();
    ft.Output();
    editorCells = ft.term->Screen().Bytes();
  }
  // A chat of `mode` over the operator's and the caller's keys, ended by the
  // operator's Esc a little later: the editor screen and the message come
  // back as they were. The chat's rows as a terminal shows what was sent,
  // without the blanks at their ends.
  std::vector<std::string> ChatRows(int mode, const std::string& operatorKeys, const std::string& callerKeys) {
    ft.source.Arrive(operatorKeys);
    caller.Arrive(callerKeys);
    ft.source.Arrive("\x1b", 10);
    EnterChat(Parts(), mode);
    EXPECT_EQ(ft.term->Screen().Bytes(), editorCells);
    EXPECT_EQ(test::Dump(b), test::Lines{"first line"});
    LocalScreen shown(25);
    shown.Feed(ft.Output());
    std::vector<std::string> rows(1);
    for (int row = 1; row <= shown.Rows(); ++row) {
      std::string text = shown.ReadText(1, row);
      rows.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
    }
    return rows;
  }

  fakes::ScriptedSource caller;
  std::string editorCells;
};

// Each case sends its keys, then the operator "more" and a lone Esc, each a
// second later: "more" is shown only when the keys did not end the chat.
TEST_F(Chat, WhoseKeysEndIt) {
  struct Case {
    int mode;
    bool fromCaller;
    std::string keys;
    bool ends;
  } cases[] = {
      {kSplit, false, "\x1b", true},
      {kSplit, false, std::string("\0\x44", 2), true},   // F10
      {kSplit, false, std::string("\0\x3b", 2), false},  // another extended key
      {kSplit, true, "\x1b", false},                     // the caller cannot end it
      {kLine, false, "\x1b", true},
      {kLine, true, "\x1b", true},
      {kLine, true, std::string("\0\x44", 2), true},
      {kLine, true, "\x1b[A", false},                    // a cursor key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.fromCaller ? " caller " : " operator ")
                                    << testing::PrintToString(c.keys));
    (c.fromCaller ? caller : ft.source).Arrive(c.keys);
    ft.source.Arrive("more", 1000);
    ft.source.Arrive("\x1b", 1000);
    EnterChat(Parts(), c.mode);
    EXPECT_EQ(ft.Output().find("more") != std::string::npos, !c.ends);
    EXPECT_EQ(ft.term->Screen().Bytes(), editorCells);
    // What an ended chat left waiting is not the next case's.
    ft.clock.Now += 5000;
    while (ft.term->Input().KeyAvailable()) ft.term->Input().ReadInputByte();
  }
}

TEST_F(Chat, SplitScreenKeepsEachSideInItsHalf) {
  std::vector<std::string> rows = ChatRows(kSplit, "hello\rthere", "from\rthe caller");
  EXPECT_EQ(rows[1], "Chat mode: no caller");
  EXPECT_NE(rows[11].find("=Chat with the system operator="), std::string::npos) << rows[11];
  EXPECT_EQ(rows[2], "hello");
  EXPECT_EQ(rows[3], "there");
  EXPECT_EQ(rows[13], "from");
  EXPECT_EQ(rows[14], "the caller");
}

TEST_F(Chat, LineChatShowsBothSidesAsTheyCome) {
  std::vector<std::string> rows = ChatRows(kLine, "sysop\r", "callex\br\r");
  EXPECT_EQ(rows[1], "Chat Mode: no caller");
  EXPECT_EQ(rows[2], "sysop");
  EXPECT_EQ(rows[3], "caller");
}

}  // namespace
}  // namespace dv
