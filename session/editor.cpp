#include "session/editor.h"

#include "platform/confined_path.h"
#include "terminal/local_keyboard.h"

namespace dv {

Editor::Editor(Arguments args, std::string homeDir)
    : Args(std::move(args)),
      HomeDir(std::move(homeDir)),
      ConfigDirectory(ConfigDirectoryOf(HomeDir)),
      DictDir(HomeDir + "DICT/"),
      WorkDir(CurrentDirectory()),
      BootConsole(WaitForLocalKeyPress),
      ConfigOut(&BootConsole),
      Strings(HomeDir, BootConsole) {}

LockWait RecordLockWait(Editor& ed) {
  return {kUserLockWaitMs, [&ed] { ed.T().Input().FillInputQueue(); }};
}

}  // namespace dv
