// Keyboard macros played over the editor screen from a home's DARIVIDI.KEY
// and MACROS.LCL: keystrokes queued, text typed into the message, commands
// handed to the child as a batch file, and the cases that play nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "buffer_test_lines.h"
#include "extras/macro_player.h"
#include "screen_test_editor.h"

namespace dv {
namespace {

using namespace std::string_literals;

// Scan codes 59..63: keystrokes, text, commands, a name without a macro, no name.
constexpr int kKeys = 59, kText = 60, kCommands = 61, kNoMacro = 62, kNoName = 63;

struct MacroPlayer : test::EditorScreenTest {
  void SetUp() override {
    std::string keyFile(3 * 64, '\0');
    keyFile.replace(3 * kKeys, 3, "K\0\0"s);
    keyFile.replace(3 * kText, 3, "T\0\0"s);
    keyFile.replace(3 * kCommands, 3, "C\0\0"s);
    keyFile.replace(3 * kNoMacro, 3, "N\0\0"s);
    home.Write("DARIVIDI.KEY", keyFile);
    home.Write("MACROS.LCL", ":K\r\n/s~\r\nhello\r\n:K\r\n\"T\r\nfirst\r\nsecond~\r\n:T\r\n;C\r\necho hi\r\n:C\r\n");
    screen.FullRedraw();
    ft.Output();
  }

  void Play(int scanCode) {
    test::InDirectory in(work.Path());
    ShellParts shell{Parts(), files, [this](const std::vector<std::string>&) {
                       batchFile = work.Read(kBatchFileName);
                     }};
    PlayMacro(shell, ctx, home.Path(), scanCode);
  }
  std::string Queued() {
    std::string keys;
    while (ft.term->Input().KeyAvailable()) keys += char(ft.term->Input().ReadInputByte());
    return keys;
  }

  test::TempDir work;
  std::string batchFile;
};

TEST_F(MacroPlayer, EachKindGoesWhereItBelongs) {
  Play(kKeys);
  EXPECT_EQ(Queued(), "/shello\r");
  EXPECT_EQ(test::Dump(b), test::Lines{});

  Play(kText);
  EXPECT_EQ(Queued(), "");
  EXPECT_EQ(test::Dump(b), (test::Lines{"first", "second"}));
  EXPECT_NE(ft.Output().find("second"), std::string::npos) << "the window shows what was typed";

  Play(kCommands);
  EXPECT_EQ(batchFile, "echo hi\n");
  EXPECT_FALSE(work.Exists(kBatchFileName));
}

TEST_F(MacroPlayer, NothingToPlayLeavesEverythingAlone) {
  struct Case {
    const char* what;
    int scan;
    std::function<void(test::TempDir&)> change;
  } cases[] = {
      {"a key without a name", kNoName, nullptr},
      {"a scan code past the key file", 200, nullptr},
      {"a name without a macro", kNoMacro, nullptr},
      {"no key file", kKeys, [](test::TempDir& h) { std::filesystem::remove(h / "DARIVIDI.KEY"); }},
      {"no macro file", kText, [](test::TempDir& h) { std::filesystem::remove(h / "MACROS.LCL"); }},
  };
  for (const Case& c : cases) {
    if (c.change) c.change(home);
    Play(c.scan);
    EXPECT_EQ(Queued(), "") << c.what;
    EXPECT_EQ(test::Dump(b), test::Lines{}) << c.what;
    EXPECT_EQ(ft.Output(), "") << c.what;
  }
}

// What does not fit the input queue is left out, and the operator told how much played.
TEST_F(MacroPlayer, KeystrokesBeyondTheQueueAreCutWithANotice) {
  const std::string line(1100, 'x');
  home.Write("MACROS.LCL", ":K\r\n" + line + "\r\n:K\r\n");
  Play(kKeys);
  const std::size_t room = 1023;  // the queue's places less one
  EXPECT_EQ(Queued(), line.substr(0, room));
  EXPECT_NE(ft.Output().find("Macro too long: 1023 of 1101 keystrokes played"), std::string::npos);
}

}  // namespace
}  // namespace dv
