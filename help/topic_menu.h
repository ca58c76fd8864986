#pragma once
// The menu of help topics: the title on row 1, then the topics in four
// columns of 20 characters from row 2, numbered from 1 across each row. The
// cursor keys move the choice, wrapping around the list; a click chooses
// the topic under the pointer.
#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminal.h"

namespace dv {

inline constexpr int kTopicColumns = 4;
inline constexpr int kTopicCellWidth = 20;

// The chosen topic number for Enter, -1 when the caller left the menu
// (ExitMenu, or Q). `selected` (1..count) is the topic chosen at first.
int TopicMenu(Terminal& t, const std::vector<std::string>& topics, int selected,
              std::string_view title);

// A topic number after a move, brought back into 1..count by whole turns of
// the list: from topic 1 of 6, one row up (1 - 4) is topic 3.
int WrapTopic(int value, int count);

// The topic number drawn at a screen cell (row 2 holds topics 1 to 4); it
// may lie outside the list.
int TopicAt(int column, int row);

}  // namespace dv
