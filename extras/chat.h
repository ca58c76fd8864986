#pragma once
// Chat between the operator at the console and the caller, opened with the
// CHATKEY hot key. CHATMODE 0: the split screen, the operator typing in the
// upper half and the caller in the lower, each side's keys kept apart by the
// origin of every input byte; only the operator's Esc or F10 ends it. Other
// values: the line chat, every key of either side shown as it comes, ended
// by a lone Esc or F10 from either side. Both screens show the chat, and the
// editor screen is drawn again afterwards; the message is not touched.
#include <string_view>

#include "session/screen_parts.h"
#include "terminal/terminal.h"

namespace dv {

// `chatMode` is the CHATMODE setting: 0 the split chat, else the line chat.
void EnterChat(const ScreenParts& p, int chatMode);

// The two forms on their own, for `cols` columns and `rows` rows.
void SplitChat(Terminal& t, std::string_view title, int cols, int rows);
void LineChat(Terminal& t);

}  // namespace dv
