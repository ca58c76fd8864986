#include "help/help_viewer.h"

namespace dv {

void ShowHelp(Editor&) {}

}  // namespace dv
