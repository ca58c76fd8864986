/*
 * Each test queues keys on a fake terminal before calling the prompt, then compares both the
 * result and the exact bytes sent back, so a change in echo shows up as well as a wrong answer.
 */
#include <gtest/gtest.h>

#include "terminal/prompts.h"
#include "terminal_fakes.h"

namespace dv {
namespace {

using dv::fakes::FakeTerminal;

TEST(ReadLine, Table) {
  struct Case {
    std::string keys;
    int max;
    std::string text, echo;
  } cases[] = {
      {"1234\r", 3, "123", "123\r\n"},
      {"xyz\x18\r", 10, "", "xyz\b \b\b \b\b \b\r\n"},
      {"ab\x7f" "c\b\r", 10, "a", "ab\b \bc\b \b\r\n"},
      {"a\tb\x01\x82\r", 10, "ab\x82", "ab\x82\r\n"},
      {"\b\r", 10, "", "\r\n"},
  };
  // Keys past the limit are neither kept nor echoed: with a limit of 3, "1234" gives "123". Each
  // erased character is echoed as "\b \b", so byte 0x18 after "xyz" sends that three times.
  for (const Case& c : cases) {
    FakeTerminal f;
    f.source.Arrive(c.keys);
    std::string text;
    ReadLine(*f.term, text, c.max);
    EXPECT_EQ(text, c.text) << c.keys;
    EXPECT_EQ(f.Output(), c.echo) << c.keys;
  }
}

TEST(ReadRawLine, ControlBytesShownAndEightyByteLimit) {
  FakeTerminal f;
  std::string shown;
  f.term->Hooks().ShowMessage = [&](std::string_view t) { shown = t; };
  // A carriage return is stored here and shown as a reversed M; byte 0x1A ends the text and is not
  // part of it.
  f.source.Arrive("a\rb\b\x1a");
  std::string text;
  ReadRawLine(*f.term, text);
  EXPECT_EQ(shown, "\x03" "0");
  EXPECT_EQ(text, "a\r");
  EXPECT_EQ(f.Output(), "a\x1b[7mM\x1b[0m\x1b[0m\x1b[37;40mb\b \b");

  f.source.Arrive(std::string(85, 'k'));
  ReadRawLine(*f.term, text);
  EXPECT_EQ(text, std::string(80, 'k'));
}

TEST(AskYesNo, AnswersAndEcho) {
  struct Case {
    std::string keys;
    bool yes;
    std::string echo;
  } cases[] = {{"y", true, "Yes"}, {"\r", true, "Yes"}, {"xN", false, "No"}};
  for (const Case& c : cases) {
    for (bool lineEnd : {true, false}) {
      FakeTerminal f;
      f.source.Arrive(c.keys);
      EXPECT_EQ(lineEnd ? AskYesNo(*f.term) : AnswerYesNo(*f.term), c.yes);
      EXPECT_EQ(f.Output(), "\x1b[0m\x1b[1;36;40m" + c.echo + (lineEnd ? "\r\n" : "")) << c.keys;
    }
  }
}

TEST(Pause, PromptIsWipedAfterAKey) {
  FakeTerminal f;
  f.source.Arrive(" ");
  Pause(*f.term);
  // "[PAUSE]" takes seven columns, hence the move left by 7 before the line is cleared.
  EXPECT_EQ(f.Output(), "\x1b[0m\x1b[35;40m[PAUSE]\x1b[7D\x1b[K");
}

}  // namespace
}  // namespace dv
