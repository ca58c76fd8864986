// Entry point: the main sequence of one run.
#include "common/exit.h"
#include "common/home.h"

int main(int, char**) {
  dv::InstallExitSignals();
  dv::EndProgram(1);
}
