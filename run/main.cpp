// Entry point: the main sequence of one run.
#include <cstdlib>

#include "common/exit.h"
#include "common/home.h"
#include "run/run.h"
#include "terminal/tty_selftest.h"

int main(int argc, char** argv) {
  dv::InstallExitSignals();
  if (const char* mode = std::getenv("DARIVIDI_TTY_SELFTEST")) dv::RunTtySelfTest(mode);
  dv::Editor editor(dv::Arguments(argv + 1, argv + argc), dv::FindHomeDir());
  dv::RunEditor(editor);
}
