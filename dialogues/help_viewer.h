#pragma once
// The help viewer: the topic menu of the help file and its topics.
#include <bitset>
#include <string>

#include "session/screen_parts.h"

namespace dv {

// The whole viewer, from the menu until the caller leaves it; the editor
// screen is then redrawn in full. The help file is `homeDir` + DARIVIDI.HLP;
// `local` (the LOCAL setting) offers the operator's topics as well, and
// `colours` are the colour characters a ".COLORTABLE" line shows.
void ShowHelp(const ScreenParts& p, const std::string& homeDir, bool local, const std::bitset<256>& colours);

}  // namespace dv
