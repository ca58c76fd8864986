#pragma once
// The list chooser: up to 80 names in four columns of 20 under a title on a
// cleared screen, one of them chosen with the cursor keys, Enter or a click.
// The file chooser of the insert-file dialogue and the help viewer's topic
// menu both use it.
#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminal.h"

namespace dv {

inline constexpr int kChooserMaxEntries = 80;
inline constexpr int kChooserColumnWidth = 20;

// Shows the title on row 1 and entry i (from 1) at column
// ((i - 1) mod 4) * 20 + 1 of row (i - 1) div 4 + 2, each cut to 20
// characters (only the first 80 are shown), the selected one in colour 4.
// Returns the number of the entry chosen with Enter or a click released on
// it, or -1 when the user leaves (ExitMenu, the key Q, a click on the title
// row). Moves wrap around the list.
int ChooseFromList(Terminal& t, const std::vector<std::string>& entries, int selected,
                   std::string_view title);

// The entry number drawn at a screen cell (row 2 holds entries 1 to 4); it
// may lie outside the list.
int ChooserEntryAt(int column, int row);

}  // namespace dv
