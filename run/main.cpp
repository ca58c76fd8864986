// Entry point: the main sequence of one run, inside the way out.
#include "platform/exit.h"
#include "run/way_out.h"

int main(int argc, char** argv) {
  dv::InstallExitSignals();
  dv::RunProgram(dv::Arguments(argv + 1, argv + argc));
}
