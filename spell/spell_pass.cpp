#include "spell/spell_pass.h"

namespace dv {

void SpellCheckMessage(Editor&) {}

}  // namespace dv
