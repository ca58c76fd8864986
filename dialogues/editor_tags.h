#pragma once
// The tag lines of the running editor: what its settings, drop file and the
// caller's answer on the way out make of the tag blocks of a save.
#include "save/tag_lines.h"
#include "session/run_config.h"

namespace dv {

// `personalTagOff`: the caller said N to the tag question.
TagContext TagContextOf(const RunConfig& run, bool personalTagOff);

// The run's generator (seeded from the clock at start-up): 0 .. n - 1.
int RandomNumberBelow(int n);

}  // namespace dv
