// The operator's shell and the command runner over the editor screen, with a
// fake child: the screen it finds and the one it leaves, the line about it,
// the batch file it is given, and the way back to the directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "buffer_test_lines.h"
#include "extras/shell.h"
#include "platform/child_process.h"
#include "platform/confined_path.h"
#include "screen_test_editor.h"

namespace dv {
namespace {

using Args = std::vector<std::string>;

struct Shell : test::EditorScreenTest {
  void SetUp() override {
    test::Load(b, {"first line", "second line"});
    screen.FullRedraw();
    ft.Output();
    editorCells = ft.term->Screen().Bytes();
  }

  // The fake child: what it was given, what was on the screens when it
  // started, and what it leaves on the local screen.
  ShellParts FakeChild() {
    return {EditorScreenTest::Parts(), files, [this](const Args& args) {
              childArgs = args;
              shownBefore = ft.Output();
              batchFile = std::filesystem::exists(kBatchFileName) ? dir.Read(kBatchFileName) : "(none)";
              ft.term->Screen().Feed("\x1b[3;1Hthe child's own screen");
              childLeft = ft.term->Screen().Bytes();
              if (childStep) childStep();
            }};
  }

  test::TempDir dir;
  std::string editorCells, shownBefore, batchFile, childLeft;
  Args childArgs;
  std::function<void()> childStep;
};

TEST_F(Shell, TheInterpreterRunsOnACleanScreenAndTheEditorScreenComesBack) {
  test::InDirectory in(dir.Path());
  DosShell(FakeChild());
  EXPECT_EQ(childArgs, Args{ChildSession::Interpreter()});
  EXPECT_EQ(shownBefore, "\x1b[1;1H\x1b[2J" "DOS Shell... Type EXIT to return to DARIVidi...\r\n");
  EXPECT_EQ(ft.term->Screen().Bytes(), editorCells);
  EXPECT_EQ(files.StartScreen, childLeft) << "what the child left is the start screen now";
  EXPECT_EQ(files.ScreenSaveDepth(), 0);
  EXPECT_EQ(test::Dump(b), (test::Lines{"first line", "second line"}));
  EXPECT_EQ(CurrentDirectory(), dir.Path());
}

TEST_F(Shell, ABatchFileOfTheLinesIsRunAndRemoved) {
  test::InDirectory in(dir.Path());
  RunBatchFile(FakeChild(), {"echo one", "", "cd /"});
  EXPECT_EQ(childArgs, (Args{ChildSession::Interpreter(), kBatchFileName}));
  EXPECT_EQ(batchFile, "echo one\n\ncd /\n");
  EXPECT_EQ(shownBefore, "\x1b[1;1H\x1b[2J" "Swapping....\r\n");
  EXPECT_FALSE(dir.Exists(kBatchFileName));
  EXPECT_EQ(ft.term->Screen().Bytes(), editorCells);
}

// A batch file that cannot be written runs nothing; the screen comes back.
TEST_F(Shell, ABatchFileThatCannotBeWrittenRunsNothing) {
  std::filesystem::create_directories(dir / kBatchFileName + "/inside");
  test::InDirectory in(dir.Path());
  RunBatchFile(FakeChild(), {"echo one"});
  EXPECT_TRUE(childArgs.empty());
  EXPECT_EQ(ft.term->Screen().Bytes(), editorCells);
}

// The child went elsewhere and removed the directory the editor was in: the
// editor stays where the child left it and says so on the message line.
TEST_F(Shell, ADirectoryThatIsGoneIsNamedWhereTheEditorStays) {
  std::filesystem::create_directory(dir / "work");
  test::InDirectory in(dir / "work");
  childStep = [this] {
    std::filesystem::current_path(dir.Path());
    std::filesystem::remove(dir / "work");
  };
  DosShell(FakeChild());
  EXPECT_EQ(CurrentDirectory(), dir.Path());
  const std::string notice = "Cannot go back to " + dir.Path() + "work/; staying in " + dir.Path();
  EXPECT_NE(ft.Output().find(notice), std::string::npos) << notice;
}

}  // namespace
}  // namespace dv
