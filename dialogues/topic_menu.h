#pragma once
// The menu of help topics: the list chooser's four columns of 20 characters
// under the title, numbered from 1 across each row. The cursor keys move the
// choice, wrapping around the list; a click chooses the topic under the pointer.
#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminal.h"

namespace dv {

// The chosen topic number for Enter, -1 when the caller left the menu
// (ExitMenu, or Q). `selected` (1..count) is the topic chosen at first.
int TopicMenu(Terminal& t, const std::vector<std::string>& topics, int selected,
              std::string_view title);

}  // namespace dv
