#include "config/setup_menu.h"

namespace dv {

void SetupMenu(Editor&) {}

}  // namespace dv
