#include <gtest/gtest.h>
#include <unistd.h>

#include "terminal/console_input.h"

namespace dv {
namespace {

using namespace std::string_literals;

constexpr int kLeftShiftAlt = 10, kCtrlAlt = 12, kAlt = 8, kShiftCtrl = 6;

// What the local keyboard's bytes become with the chat and shell masks set:
// the hot key met, and the bytes that still reach the key reader.
struct Seen {
  HotKey hot;
  std::string bytes;
};

Seen Feed(int chatMask, int shellMask, std::string_view sent, bool local = true) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  ConsoleInput in(fds[0], local, false);
  in.SetHotKeys(chatMask, shellMask);
  EXPECT_EQ(::write(fds[1], sent.data(), sent.size()), ssize_t(sent.size()));
  std::string out;
  in.ReadReady(out);
  ::close(fds[0]);
  ::close(fds[1]);
  return {in.TakeHotKey(), out};
}

TEST(HotKeys, ModifiedKeysCarryingEveryNamedModifier) {
  struct Case {
    int mask;
    std::string sent;
    bool hot;
    std::string passed;  // what the key reader still gets
  } cases[] = {
      {kCtrlAlt, "\x1b[1;7A"s, true, ""s},          // Ctrl+Alt+Up
      {kCtrlAlt, "\x1b[1;8A"s, true, ""s},          // Shift+Ctrl+Alt+Up carries them too
      {kCtrlAlt, "\x1b[21;7~"s, true, ""s},         // Ctrl+Alt+F10
      {kCtrlAlt, "\x1b[1;5A"s, false, "\0\x8d"s},   // Ctrl+Up alone: an ordinary key
      {kCtrlAlt, "\x1b\x13"s, false, "\x13"s},      // ESC Ctrl-S: Alt only from the ESC
      {kLeftShiftAlt, "\x1b[1;4B"s, true, ""s},     // Shift meets the left Shift bit
      {kLeftShiftAlt, "\x1b" "C"s, false, "\0\x2e"s},  // Alt+Shift+C: the mask names more than Alt
      {kAlt, "\x1b" "c"s, true, ""s},               // Alt alone: any key with Alt
      {kAlt, "\x1b[1;3D"s, true, ""s},
      {kShiftCtrl, "\x1b[1;6C"s, true, ""s},
      {kShiftCtrl, "\x1b[1;2C"s, false, "\0\x4d"s},
  };
  for (const Case& c : cases) {
    Seen seen = Feed(c.mask, 0, c.sent);
    EXPECT_EQ(seen.hot == HotKey::Chat, c.hot) << testing::PrintToString(c.sent);
    EXPECT_EQ(seen.bytes, c.passed) << testing::PrintToString(c.sent);
  }
}

TEST(HotKeys, KeysAroundTheHotKeyStillArrive) {
  Seen seen = Feed(kCtrlAlt, 0, "a\x1b[1;7Ab");
  EXPECT_EQ(seen.hot, HotKey::Chat);
  EXPECT_EQ(seen.bytes, "ab");
}

TEST(HotKeys, NoneWhereTheKeyboardIsNotTheOperators) {
  Seen seen = Feed(kCtrlAlt, 0, "\x1b[1;7A", false);
  EXPECT_EQ(seen.hot, HotKey::None);
  EXPECT_EQ(seen.bytes, "\x1b[1;7A");
}

// Overlapping masks: a press that meets both opens one tool, the one whose
// mask names more keys (chat on a tie), from the terminal's modified keys
// and from a virtual console's held keys alike.
TEST(HotKeys, ShiftCtrlAltMeetingBothMasksOpensOnlyTheMostSpecific) {
  struct Case {
    int chat, shell;
    std::string sent;
    int held;  // the same keys as a virtual console reports them
    HotKey want;
  } cases[] = {
      {kAlt, kCtrlAlt, "\x1b[1;7A"s, kCtrlAlt, HotKey::Shell},       // Ctrl+Alt+Up: not chat as well
      {kAlt, kCtrlAlt, "\x1b[1;3A"s, kAlt, HotKey::Chat},            // Alt+Up
      {kLeftShiftAlt, kCtrlAlt, "\x1b[1;8A"s, 2 | 4 | 8, HotKey::Chat},  // both name two keys
      {kCtrlAlt, kAlt, "\x1b[1;7A"s, kCtrlAlt, HotKey::Chat},
      {kCtrlAlt, kCtrlAlt | 2, "\x1b[1;8A"s, 2 | 4 | 8, HotKey::Shell},
  };
  for (const Case& c : cases) {
    Seen seen = Feed(c.chat, c.shell, c.sent);
    EXPECT_EQ(seen.hot, c.want) << testing::PrintToString(c.sent);
    EXPECT_EQ(seen.bytes, "");
    EXPECT_EQ(ChooseHotKey(c.held, c.chat, c.shell), c.want) << c.held;
  }
}

}  // namespace
}  // namespace dv
