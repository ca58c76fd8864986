// The slash router on the running editor: a line command typed on a line of
// its own and ended by Enter reaches its dialogue, and its line leaves the
// text; the save and abort lines stay (the save reads them); anything else
// typed after a slash is the caller's text.
#include <gtest/gtest.h>

#include "common/string_numbers.h"
#include "dialogues/slash_command.h"
#include "run_test_editor.h"

namespace dv {
namespace {

using RunSlash = test::RunningEditorTest;

TEST_F(RunSlash, EachLineCommandReachesItsDialogue) {
  const std::string noSpeller = "The speller is away.";
  struct Case {
    std::string line;  // typed under "first" (or under "first" ending soft and "second", with `soft`)
    std::string keys;  // what the caller answers the dialogue with
    std::vector<std::string> lines;
    EditorCommand command;
    std::string shown;  // a text the dialogue shows ("": none of its own)
    bool soft = false;
  } cases[] = {
      {"/DEFAULTS", "Q", {"first"}, EditorCommand::Enter, ed.GetString(kStringSetupTitle)},
      {"/def", "Q", {"first"}, EditorCommand::Enter, ed.GetString(kStringSetupTitle)},
      {"/HELP", "\r", {"first"}, EditorCommand::Enter, ed.GetString(kStringNoHelp)},
      {"/help  ", "\r", {"first"}, EditorCommand::Enter, ed.GetString(kStringNoHelp)},
      {"/LI", "\r", {"first"}, EditorCommand::Enter, "[PAUSE]"},
      {"/TI", "!\r", {"first"}, EditorCommand::Enter, ""},
      {"/CHECK", "", {"first"}, EditorCommand::Enter, noSpeller},
      {"/SPELL", "", {"first"}, EditorCommand::Enter, noSpeller},
      {"/Q", "", {"first"}, EditorCommand::Enter, ed.GetString(kStringNoQuoteFile)},
      {"/QUOTE", "", {"first"}, EditorCommand::Enter, ed.GetString(kStringNoQuoteFile)},
      {"/RF", "", {"first second"}, EditorCommand::Enter, "", true},
      {"/RD", "", {"first"}, EditorCommand::Enter, ""},
      {"/RL", "", {}, EditorCommand::Enter, ""},
      {"/CLR", "", {}, EditorCommand::Enter, ""},
      {"/S", "", {"first", "/S"}, EditorCommand::ExitSaveNow, ""},
      {"/SY", "", {"first", "/SY"}, EditorCommand::ExitSaveNow, ""},
      {"/ESN", "", {"first", "/ESN"}, EditorCommand::ExitSaveNow, ""},
      {"/ABT", "", {"first", "/ABT"}, EditorCommand::ExitAbort, ""},
      {"/SAVE", "", {"first", "/SAVE"}, EditorCommand::Enter, ""},
      {"/XYZ", "", {"first", "/XYZ"}, EditorCommand::Enter, ""},
      {"/LIST", "", {"first", "/LIST"}, EditorCommand::Enter, ""},
      {"a /HELP", "", {"first", "a /HELP"}, EditorCommand::Enter, ""},
  };
  run.Door.TitleChangeAllowed = true;
  run.Set.QUOTER = 2;
  ed.SpellUnavailable = noSpeller;
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.line + "\"");
    ed.Title = "The title";
    ed.Outcome.TitleChanged = false;
    if (c.soft) {
      Message({"first", "second", c.line});
      ed.B().Line(1).HardEnd = false;
    } else {
      Message({"first", c.line});
    }
    sent.clear();
    Type(c.keys);
    EditorCommand command = EditorCommand::Enter;
    SlashCommand(ed, command);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(command, c.command);
    EXPECT_FALSE(ft.source.NextAt()) << "the dialogue read the caller's answer";
    if (!c.shown.empty()) {
      EXPECT_NE(Sent().find(c.shown), std::string::npos) << "its dialogue was shown";
    }
    EXPECT_EQ(ed.Title, c.line == "/TI" ? "The title!" : "The title");
    EXPECT_EQ(ed.Outcome.TitleChanged, c.line == "/TI");
  }
}

// "/TI" edits the title only where the host lets the caller change it;
// elsewhere it is text like any other.
TEST_F(RunSlash, TheTitleLineIsTextWhereTheTitleIsTheHosts) {
  run.Door.TitleChangeAllowed = false;
  Message({"first", "/TI"});
  EditorCommand command = EditorCommand::Enter;
  SlashCommand(ed, command);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"first", "/TI"}));
  EXPECT_FALSE(ed.Outcome.TitleChanged);
}

}  // namespace
}  // namespace dv
