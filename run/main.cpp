// Entry point: the main sequence of one run.
#include <cstdlib>

#include "common/exit.h"
#include "common/home.h"
#include "common/switches.h"
#include "config/compile_all.h"
#include "run/local_keyboard.h"
#include "terminal/tty_selftest.h"

int main(int argc, char** argv) {
  dv::InstallExitSignals();
  if (const char* mode = std::getenv("DARIVIDI_TTY_SELFTEST")) dv::RunTtySelfTest(mode);
  dv::Arguments args(argv + 1, argv + argc);
  if (dv::IsCompileAllRequest(args)) {
    std::string home = dv::FindHomeDir();
    dv::StdoutConsole console;
    dv::StringFile strings(home, console);
    dv::EndProgram(dv::RunCompileAll(dv::ConfigDirectoryOf(home), strings, dv::ReadLocalKey, console));
  }
  dv::EndProgram(1);
}
