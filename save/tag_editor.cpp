#include "save/tag_editor.h"

namespace dv {

void EditTagLines(Editor&) {}

}  // namespace dv
