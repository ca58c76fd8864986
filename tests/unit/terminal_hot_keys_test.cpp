#include <gtest/gtest.h>
#include <unistd.h>

#include "terminal/console_input.h"

namespace dv {
namespace {

using namespace std::string_literals;

constexpr int kLeftShiftAlt = 10, kCtrlAlt = 12, kAlt = 8, kShiftCtrl = 6;

// What the local keyboard's bytes become with one hot-key mask set: whether
// the hot key was met, and the bytes that still reach the key reader.
struct Seen {
  bool hot;
  std::string bytes;
};

Seen Feed(int mask, std::string_view sent, bool local = true) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  ConsoleInput in(fds[0], local, false);
  in.SetHotKeys(mask, 0);
  EXPECT_EQ(::write(fds[1], sent.data(), sent.size()), ssize_t(sent.size()));
  std::string out;
  in.ReadReady(out);
  ::close(fds[0]);
  ::close(fds[1]);
  return {in.TakeHotKeys() == mask, out};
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
    Seen seen = Feed(c.mask, c.sent);
    EXPECT_EQ(seen.hot, c.hot) << testing::PrintToString(c.sent);
    EXPECT_EQ(seen.bytes, c.passed) << testing::PrintToString(c.sent);
  }
}

TEST(HotKeys, KeysAroundTheHotKeyStillArrive) {
  Seen seen = Feed(kCtrlAlt, "a\x1b[1;7Ab");
  EXPECT_TRUE(seen.hot);
  EXPECT_EQ(seen.bytes, "ab");
}

TEST(HotKeys, NoneWhereTheKeyboardIsNotTheOperators) {
  Seen seen = Feed(kCtrlAlt, "\x1b[1;7A", false);
  EXPECT_FALSE(seen.hot);
  EXPECT_EQ(seen.bytes, "\x1b[1;7A");
}

}  // namespace
}  // namespace dv
