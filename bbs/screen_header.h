#pragma once
// The title and destination of the message read from the host's own prompts,
// for hosts whose drop file has neither (SETUP 1 and 3). The host leaves a
// text file of its screen named by DARIVIDI_SCREEN: one row per line, top
// first, the cursor on the row after the last line. Without it no row above
// the cursor can be read, as with the cursor on the top row.
//
// The BBS setting says how the host's prompts look: kind 1 and kind 2 each
// have their rules; any other kind leaves the title and destination as they are.
#include <string>
#include <vector>

#include "bbs/door_info.h"

namespace dv {

inline constexpr std::size_t kScreenColumns = 80;

// The rows of a screen snapshot file, top first, each cut to the screen's 80
// columns with trailing blanks removed; none when the file cannot be read.
std::vector<std::string> ReadScreenRows(const std::string& path);

// Applies the rules of BBS kind `bbsKind` to the rows above the cursor (top
// first; the cursor is on the row after the last one).
void HeaderFromScreenRows(int bbsKind, const std::vector<std::string>& rowsAboveCursor,
                          DoorInfo& door);

// HeaderFromScreenRows with the snapshot named by DARIVIDI_SCREEN.
void ReadHeaderFromScreen(int bbsKind, DoorInfo& door);

}  // namespace dv
