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
  explicit ShellScreen(Editor& ed) : ed_(ed), screens_(ed.T(), *ed.Screen, ed.Files.get()) { ed.Out().ClearScreen(); }
  // What the child left on the local screen becomes the start screen (shown
  // again with its key) before the editor's screens come back.
  void Restore() {
    if (ed_.Files) ed_.Files->StartScreen = ed_.T().Screen().Bytes();
    screens_.Restore();
    if (!notice_.empty()) ed_.Status->ShowMessageKeepCursor(notice_);
    ed_.Out().Flush();
    // A caller who hung up meanwhile ends the run now; their keys wait.
    ed_.T().Input().FillInputQueue();
  }
  ShellScreen(const ShellScreen&) = delete;
  ShellScreen& operator=(const ShellScreen&) = delete;

  // Runs the child on a terminal of its own in the modes the console had at
  // start-up, with the console lent to it; back in the directory we were in,
  // or, when that cannot be entered again, where we are and saying so.
  void Run(const std::vector<std::string>& args, const char* line) {
    std::string dir = CurrentDirectory();
    OutputStream& out = ed_.Out();
    out.Write(line);
    out.NewLine();
    out.Flush();
    termios modes{};
    bool found = FoundModes(modes);
    ChildSession child(args, found ? &modes : nullptr, WindowSize(1));
    if (child.Started()) ed_.T().RelayConsole(child);
    if (!dir.empty() && ::chdir(dir.c_str()) != 0)
      notice_ = Cut("Cannot go back to " + dir + "; staying in " + CurrentDirectory(), kNoticeWidth);
  }

 private:
  Editor& ed_;
  HeldScreens screens_;
  std::string notice_;
};

std::string JoinLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}
}  // namespace

void DosShell(Editor& ed) {
  ShellScreen screen(ed);
  screen.Run({ChildSession::Interpreter()}, kShellLine);
  screen.Restore();
}

void RunBatchFile(Editor& ed, const std::vector<std::string>& lines) {
  ShellScreen screen(ed);
  std::string dir = CurrentDirectory();
  std::string path = dir + kBatchFileName;
  KeepRunFile(path);
  if (ReplaceFile(path, JoinLfLines(lines)) == 0) screen.Run({ChildSession::Interpreter(), kBatchFileName}, kCommandLine);
  std::remove(path.c_str());
  ForgetRunFile(path);
  screen.Restore();
}

}  // namespace dv
