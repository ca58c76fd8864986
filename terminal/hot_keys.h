#pragma once
// Which of the operator's two tools a key combination calls for. The chat
// and shell masks (BIOS shift bits) may overlap: Alt alone and Ctrl+Alt, or
// left Shift+Alt and Ctrl+Alt, which Shift+Ctrl+Alt meets both of. One press
// opens one tool: the one whose mask names more of the keys held, and chat
// when both name as many.
namespace dv {

enum class HotKey { None, Chat, Shell };

inline bool MeetsMask(int held, int mask) { return mask != 0 && (held & mask) == mask; }

HotKey ChooseHotKey(bool chatMet, int chatMask, bool shellMet, int shellMask);

inline HotKey ChooseHotKey(int held, int chatMask, int shellMask) {
  return ChooseHotKey(MeetsMask(held, chatMask), chatMask, MeetsMask(held, shellMask), shellMask);
}

}  // namespace dv
