/*
 * Picks one tool per key press: when masks 8 (chat) and 12 (shell) are both met, shell wins.
 */
#include "terminal/hot_keys.h"

#include <bit>

namespace dv {

HotKey ChooseHotKey(bool chatMet, int chatMask, bool shellMet, int shellMask) {
  if (chatMet && shellMet)
    return std::popcount(unsigned(shellMask)) > std::popcount(unsigned(chatMask)) ? HotKey::Shell : HotKey::Chat;
  if (chatMet) return HotKey::Chat;
  return shellMet ? HotKey::Shell : HotKey::None;
}

}  // namespace dv
