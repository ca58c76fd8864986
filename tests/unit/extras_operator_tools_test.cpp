// The operator's tools bound into the terminal's hooks reach the chat in the
// configured form and the macros of the configured home.
#include <gtest/gtest.h>

#include "buffer_test_lines.h"
#include "extras/operator_tools.h"
#include "screen_test_editor.h"

namespace dv {
namespace {

using namespace std::string_literals;

using OperatorTools = test::EditorScreenTest;

TEST_F(OperatorTools, HooksReachTheChatAndTheMacros) {
  test::TempDir macroHome;
  std::string keyFile(3 * 60, '\0');
  keyFile.replace(3 * 59, 3, "F1\0"s);
  macroHome.Write("DARIVIDI.KEY", keyFile);
  macroHome.Write("MACROS.LCL", "\"F1\r\ntyped~\r\n:F1\r\n");
  BindOperatorTools(Parts(), ctx, files, macroHome.Path(), 1);
  TerminalHooks& hooks = ft.term->Hooks();
  ASSERT_TRUE(hooks.RunChat && hooks.PlayMacro && hooks.RunShell);

  hooks.PlayMacro(59);
  EXPECT_EQ(test::Dump(b), test::Lines{"typed"});

  ft.Output();
  ft.source.Arrive("\x1b");
  hooks.RunChat();
  EXPECT_NE(ft.Output().find("Chat Mode:"), std::string::npos) << "CHATMODE 1 is the line chat";
}

}  // namespace
}  // namespace dv
