// The exit menu on the running editor: which choices end the run, which one
// it ends with, and that the message is left as it was.
#include <gtest/gtest.h>

#include "common/string_numbers.h"
#include "run/run.h"
#include "run_test_editor.h"

namespace dv {
namespace {

using RunExitMenu = test::RunningEditorTest;

TEST_F(RunExitMenu, Choices) {
  struct Case {
    const char* name;
    ExitChoice in;
    std::string keys;
    bool ends;
    ExitChoice out;
  } cases[] = {
      {"abort, then yes", ExitChoice::Menu, "AY", true, ExitChoice::Abort},
      {"abort, then no", ExitChoice::Menu, "An", false, ExitChoice::Menu},
      {"abort, then Enter is no", ExitChoice::Menu, "A\r", false, ExitChoice::Menu},
      {"abort, then Esc is no", ExitChoice::Menu, "A\x1b", false, ExitChoice::Menu},
      {"save", ExitChoice::Menu, "s", true, ExitChoice::Save},
      {"resume", ExitChoice::Menu, "R", false, ExitChoice::Menu},
      {"Esc resumes", ExitChoice::Menu, "\x1b", false, ExitChoice::Menu},
      {"an unknown key is no answer", ExitChoice::Menu, "XZ9 S", true, ExitChoice::Save},
      {"an unknown key at the abort question", ExitChoice::Menu, "AXY", true, ExitChoice::Abort},
      {"the save command asks nothing", ExitChoice::Save, "", true, ExitChoice::Save},
      {"the abort command asks nothing", ExitChoice::Abort, "", true, ExitChoice::Abort},
      {"the save-at-once command asks nothing", ExitChoice::SaveAtOnce, "", true, ExitChoice::SaveAtOnce},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Message({"Dear all,", "the meeting is at six."});
    Type(c.keys);
    ExitChoice choice = c.in;
    EXPECT_EQ(ExitMenu(ed, choice), c.ends);
    EXPECT_EQ(choice, c.out);
    EXPECT_FALSE(ft.source.NextAt()) << "every key typed was read, and no more were waited for";
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Dear all,", "the meeting is at six."}));
    if (!c.ends) {
      EXPECT_EQ(StatusRow(), "") << "back in the editor, the question gone";
    }
  }
}

// The letters the menu answers are the row's end, so the caller sees what
// may be typed; the tag letter is offered only while tag lines are on.
TEST_F(RunExitMenu, QuestionOffersTheTagEntryOnlyWithTagLines) {
  for (bool tagsOff : {false, true}) {
    run.Set.TAG = tagsOff;
    Message({"text"});
    Type("R");
    ExitChoice choice = ExitChoice::Menu;
    ed.Status->ShowStatus("");
    bool asked = false;
    ed.T().Hooks().IdleHook = [&] {
      if (asked) return;
      asked = true;
      const std::string row = StatusRow();
      EXPECT_EQ(row.substr(row.size() - 10), tagsOff ? " [ASRDC] >" : "[ASRDCT] >");
    };
    ExitMenu(ed, choice);
    EXPECT_TRUE(asked);
  }
}

// With replies asked about, a save from the menu asks whether a reply is
// wanted: Q takes the caller back without saving; Y puts the note on top.
TEST_F(RunExitMenu, ReplyQuestionBeforeTheSave) {
  struct Case {
    std::string keys;
    bool ends;
    std::vector<std::string> lines;
  } cases[] = {
      {"SQ", false, {"text"}},
      {"S\x1b", false, {"text"}},
      {"SY", true, {ed.GetString(kStringReplyNote) + ed.GetString(kStringReplyWanted), "", "text"}},
      {"S?N", true, {ed.GetString(kStringReplyNote) + ed.GetString(kStringReplyNotNeeded), "", "text"}},
  };
  run.Set.REPLY = 2;
  ed.Caller.Record.PrefReply = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Message({"text"});
    Type(c.keys);
    ExitChoice choice = ExitChoice::Menu;
    EXPECT_EQ(ExitMenu(ed, choice), c.ends);
    EXPECT_EQ(Lines(), c.lines);
    ed.B().ClearAll();
  }
}

}  // namespace
}  // namespace dv
