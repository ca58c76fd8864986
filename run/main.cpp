// Entry point: the main sequence of one run.
#include <cstdlib>

#include "common/exit.h"
#include "common/home.h"
#include "terminal/tty_selftest.h"

int main(int, char**) {
  dv::InstallExitSignals();
  if (const char* mode = std::getenv("DARIVIDI_TTY_SELFTEST")) dv::RunTtySelfTest(mode);
  dv::EndProgram(1);
}
