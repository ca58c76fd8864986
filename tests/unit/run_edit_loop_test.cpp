// The edit loop on the running editor: typing goes into the text, a line
// command ended by Enter is routed from here, and the loop ends with the
// choice of the command that ends it, leaving what was typed after it unread.
#include <gtest/gtest.h>

#include "run/run.h"
#include "run_test_editor.h"

namespace dv {
namespace {

using RunEditLoop = test::RunningEditorTest;

TEST_F(RunEditLoop, EndsWithTheChoiceOfItsLastCommand) {
  struct Case {
    std::vector<std::string> keys;  // typed a little apart
    ExitChoice choice;
    std::vector<std::string> lines;
  } cases[] = {
      {{"hello\r", "\x1a"}, ExitChoice::Menu, {"hello"}},
      {{"hello\r", "/ABT\r"}, ExitChoice::Abort, {"hello", "/ABT"}},
      {{"hello\r", "/s\r"}, ExitChoice::SaveAtOnce, {"hello", "/s"}},
      {{"hello\r", "/LI\r", "\r", "\x1a"}, ExitChoice::Menu, {"hello"}},
      {{"hello\r", "/XYZ\r", "\x1a"}, ExitChoice::Menu, {"hello", "/XYZ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys[1]);
    Message({});
    for (const std::string& keys : c.keys) Type(keys);
    Type("after");  // typed once the loop has ended: the host's
    EXPECT_EQ(EditLoop(ed), c.choice);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_TRUE(ft.source.NextAt()) << "what came after the ending key is left unread";
    ft.clock.Now = *ft.source.NextAt();
    std::string rest;
    ft.source.ReadReady(rest);
  }
}

}  // namespace
}  // namespace dv
