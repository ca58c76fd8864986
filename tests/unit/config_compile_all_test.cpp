/*
 * Checks the run that compiles a whole configuration directory at once: how its switch is
 * recognised, which files are picked and named, and the full dialogue up to the compiled files.
 * Each test works in its own scratch home and reads back what a recording console was told.
 * Keystrokes come from a small callback, so the question is answered without a terminal.
 */
#include <gtest/gtest.h>

#include "config/compile_all.h"
#include "config_fixture.h"

namespace dv {
namespace {

using test::RecordingConsole;
using test::ScratchHome;

TEST(ConfigCompileAll, Request) {
  // The switch counts only as the sole parameter, in either case and with blanks after it; with
  // "79" beside it the answer is false.
  struct Case { Arguments args; bool compileAll; } cases[] = {
      {{"-F"}, true}, {{"/f"}, true}, {{"-f  "}, true}, {{"-F", "79"}, false},
      {{"-FF"}, false}, {{}, false}, {{"MSG.TXT"}, false}, {{"/SET:X", "-F"}, false},
  };
  for (auto& c : cases) EXPECT_EQ(IsCompileAllRequest(c.args), c.compileAll) << c.args.size();
}

TEST(ConfigCompileAll, EveryMatchingFileInNameOrder) {
  ScratchHome home;
  for (const char* f : {"CONFIG/b.key", "CONFIG/A.KEY", "CONFIG/my.old.KEY", "CONFIG/C.KBD", "CONFIG/D.KEY~"})
    home.Write(f, "");
  std::filesystem::create_directory(home.Config() + "DIR.KEY");
  RecordingConsole console;
  auto strings = StringFile::InMemory("", console);
  ConfigContext ctx{home.Config(), strings, console, true, {}};
  std::vector<std::string> names;
  // The pattern ignores case and the name loses only its last extension, so my.old.KEY gives
  // "my.old"; the directory DIR.KEY is passed over.
  ForEachConfigFile(ctx, "*.KEY", [&](const ConfigContext&, std::string_view name) { names.emplace_back(name); });
  EXPECT_EQ(names, (std::vector<std::string>{"A", "b", "my.old"}));
  EXPECT_EQ(console.out, "\r\nWorking on A.KEY\r\n\r\n\r\nWorking on b.key\r\n\r\n"
                         "\r\nWorking on my.old.KEY\r\n\r\n");
}

TEST(ConfigCompileAll, WholeRunAsksFirstThenCompiles) {
  ScratchHome home;
  home.Write("CONFIG/DEFAULT.DEF", "TABSTOP: [4]\r\n");
  home.Write("CONFIG/DEFAULT.KEY", ":CursorUp:\r\n^[[A\r\n");
  RecordingConsole console;
  auto strings = StringFile::InMemory(test::TestStringText(), console);
  std::string keys = "xy";
  auto next = [&] {
    if (keys.empty()) return -1;
    // The cast keeps a byte above 127 positive, so no key can look like the -1 of a closed
    // keyboard.
    int key = static_cast<unsigned char>(keys[0]);
    keys.erase(0, 1);
    return key;
  };
  EXPECT_EQ(RunCompileAll(home.Config(), "", strings, next, console), 0);
  auto lines = console.Lines();
  ASSERT_GE(lines.size(), 8u);
  // The x is passed over without an echo and the small y is shown as Y.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{"", "", "S128", "", "S129 " + home.Config(), "", "S130 Y"}));
  EXPECT_EQ(lines.back(), "Done!");
  EXPECT_NE(console.out.find("Loading Defaults..."), std::string::npos);
  // Byte 106 of the settings image holds TABSTOP.
  EXPECT_EQ(home.Read("CONFIG/DEFAULT.SET")[106], 4);
  EXPECT_TRUE(home.Exists("CONFIG/DEFAULT.KBD"));

  // A closed keyboard answers N.
  RecordingConsole quiet;
  EXPECT_EQ(RunCompileAll(home.Config(), "", strings, [] { return -1; }, quiet), 0);
  EXPECT_NE(quiet.out.find("S130 N\r\nWorking on DEFAULT.DEF\r\n"), std::string::npos);
}

}  // namespace
}  // namespace dv
