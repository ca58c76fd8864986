// Entry point: the main sequence of one run.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "common/exit.h"
#include "common/home.h"
#include "run/run.h"
#include "run/version.h"
#include "terminal/tty_selftest.h"

int main(int argc, char** argv) {
  dv::InstallExitSignals();
  if (const char* mode = std::getenv("DARIVIDI_TTY_SELFTEST")) dv::RunTtySelfTest(mode);
  dv::Arguments args(argv + 1, argv + argc);
  if (dv::IsVersionRequest(args)) {
    std::fputs(dv::VersionText(dv::FindHomeDir()).c_str(), stdout);
    return 0;
  }
  dv::Editor editor(std::move(args), dv::FindHomeDir());
  dv::RunEditor(editor);
}
