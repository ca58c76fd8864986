/*
 * Builds the editor's starting state; "DICT/" is appended to the home directory directly, so a
 * non-empty path needs its trailing slash.
 */
#include "screen/editor.h"

#include "terminal/local_keyboard.h"

namespace dv {

Editor::Editor(Arguments args, std::string homeDir)
    : Args(std::move(args)),
      HomeDir(std::move(homeDir)),
      ConfigDirectory(ConfigDirectoryOf(HomeDir)),
      DictDir(HomeDir + "DICT/"),
      BootConsole(WaitForLocalKeyPress),
      ConfigOut(&BootConsole),
      Strings(HomeDir, BootConsole) {}

}  // namespace dv
