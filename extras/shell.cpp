#include "extras/shell.h"

#include <unistd.h>

#include <cstdio>

#include "common/text.h"
#include "platform/child_process.h"
#include "platform/console.h"
#include "platform/confined_path.h"
#include "platform/files.h"
#include "platform/run_files.h"
#include "screen/held_screens.h"

namespace dv {

namespace {
constexpr const char* kShellLine = "DOS Shell... Type EXIT to return to DARIVidi...";
constexpr const char* kCommandLine = "Swapping....";
constexpr std::size_t kNoticeWidth = 79;  // one message line

// The editor's side of running a child: both screens kept and the local one
// cleared first; at the end both shown again as they were (the screen file
// keeps only the local one, so a caller on a line of their own is sent
// theirs), and the cursor back.
class ShellScreen {
 public:
  explicit ShellScreen(const ShellParts& shell)
      : shell_(shell), screens_(shell.Parts.T(), shell.Parts.Screen, &shell.Files) {
    shell.Parts.Out().ClearScreen();
  }
  // What the child left on the local screen becomes the start screen (shown
  // again with its key) before the editor's screens come back.
  void Restore() {
    const ScreenParts& p = shell_.Parts;
    shell_.Files.StartScreen = p.T().Screen().Bytes();
    screens_.Restore();
    if (!notice_.empty()) p.Status.ShowMessageKeepCursor(notice_);
    p.Out().Flush();
    // A caller who hung up meanwhile ends the run now; their keys wait.
    p.T().Input().FillInputQueue();
  }
  ShellScreen(const ShellScreen&) = delete;
  ShellScreen& operator=(const ShellScreen&) = delete;

  // Runs the child after the editor's line about it; back in the directory
  // we were in, or, when that cannot be entered again, where we are and
  // saying so.
  void Run(const std::vector<std::string>& args, const char* line) {
    std::string dir = CurrentDirectory();
    OutputStream& out = shell_.Parts.Out();
    out.Write(line);
    out.NewLine();
    out.Flush();
    shell_.RunChild(args);
    if (!dir.empty() && ::chdir(dir.c_str()) != 0)
      notice_ = Cut("Cannot go back to " + dir + "; staying in " + CurrentDirectory(), kNoticeWidth);
  }

 private:
  const ShellParts& shell_;
  HeldScreens screens_;
  std::string notice_;
};

std::string JoinLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}
}  // namespace

void RunOnConsole(Terminal& t, const std::vector<std::string>& args) {
  termios modes{};
  bool found = FoundModes(modes);
  ChildSession child(args, found ? &modes : nullptr, WindowSize(1));
  if (child.Started()) t.RelayConsole(child);
}

void DosShell(const ShellParts& shell) {
  ShellScreen screen(shell);
  screen.Run({ChildSession::Interpreter()}, kShellLine);
  screen.Restore();
}

void RunBatchFile(const ShellParts& shell, const std::vector<std::string>& lines) {
  ShellScreen screen(shell);
  std::string dir = CurrentDirectory();
  std::string path = dir + kBatchFileName;
  KeepRunFile(path);
  if (ReplaceFile(path, JoinLfLines(lines)) == 0) screen.Run({ChildSession::Interpreter(), kBatchFileName}, kCommandLine);
  std::remove(path.c_str());
  ForgetRunFile(path);
  screen.Restore();
}

}  // namespace dv
