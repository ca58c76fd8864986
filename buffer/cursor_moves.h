#pragma once
// Cursor movement by words (paging and the mouse click go by the window,
// which the screen owns: screen/window_view.h).
#include <string_view>

namespace dv {

// First column of the word left of col (1 when there is none).
int WordLeftColumn(std::string_view text, int col);
// Start of the next word right of col, or one column further when col is at
// or after the end of the text.
int WordRightColumn(std::string_view text, int col);

}  // namespace dv
