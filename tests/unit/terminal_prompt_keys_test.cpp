#include <gtest/gtest.h>

#include "terminal/prompts.h"
#include "terminal_fakes.h"

namespace dv {
namespace {

using dv::fakes::FakeTerminal;

constexpr std::uint8_t kCursorUp = 3, kCursorLeft = 5, kExitMenu = 51;

// Cursor keys at a one-key prompt: their bytes after the lead are no letters.
struct PromptKeys : ::testing::Test {
  PromptKeys() {
    table.Entries = {{kCursorUp, "\x1b[A"}, {kCursorLeft, "\x1b[D"}, {kExitMenu, "\x1b"}};
    table.EscapedKeys = table.Header.EscapedKeys = "\x1b";
    f.term->SetKeyTable(&table);
  }
  KeyBindingTable table;
  FakeTerminal f;
};

TEST_F(PromptKeys, CursorKeyIsNoAnswerAndNoEscape) {
  f.source.Arrive("\x1b[A");
  f.source.Arrive("s", 1000);
  EXPECT_EQ(ReadChoice(*f.term, KeySet("\x1b" "ARS")), 'S');
  EXPECT_FALSE(f.term->Input().KeyAvailable());
}

TEST_F(PromptKeys, LoneEscapeIsTakenAfterTheEscapeWait) {
  f.source.Arrive("\x1b");
  f.source.Arrive("a", 5000);
  EXPECT_EQ(ReadChoice(*f.term, KeySet("\x1b" "ARS")), 27);
}

TEST_F(PromptKeys, PcKeyScanCodeIsNoLetter) {
  // Delete on the local keyboard is byte 0 and scan code 83, an 'S'.
  f.source.Arrive(std::string("\0S", 2));
  f.source.Arrive("r", 1000);
  EXPECT_EQ(ReadChoice(*f.term, KeySet("ARS")), 'R');
  // A byte 0 that came alone leaves the next key alone.
  f.source.Arrive(std::string(1, '\0'));
  f.source.Arrive("s", 1000);
  EXPECT_EQ(ReadChoice(*f.term, KeySet("ARS")), 'S');
}

TEST_F(PromptKeys, CursorKeyTypesNothingIntoALine) {
  f.source.Arrive("ab");
  f.source.Arrive("\x1b[D");
  f.source.Arrive("c\r", 1000);
  std::string text;
  ReadLine(*f.term, text, 10);
  EXPECT_EQ(text, "abc");
}

TEST_F(PromptKeys, CursorKeyAtAPauseLeavesNothingBehind) {
  f.source.Arrive("\x1b[A");
  Pause(*f.term);
  EXPECT_FALSE(f.term->Input().KeyAvailable());
  f.source.Arrive(std::string("\0H", 2));
  Pause(*f.term);
  EXPECT_FALSE(f.term->Input().KeyAvailable());
}

TEST_F(PromptKeys, CursorKeyDuringAListingIsDroppedWhole) {
  f.source.Arrive("\x1b[A");
  EXPECT_FALSE(f.term->CheckPauseAbort());
  EXPECT_FALSE(f.term->Input().KeyAvailable());
  // The key that ends a pause, too.
  f.source.Arrive("p");
  f.source.Arrive("\x1b[D", 1000);
  EXPECT_FALSE(f.term->CheckPauseAbort());
  EXPECT_FALSE(f.term->Input().KeyAvailable());
}

}  // namespace
}  // namespace dv
