// The caller's setup menu: each choice changes the caller's record and the
// running editor at once; sub-menus left with Q, Escape or Enter change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "buffer/editor_command.h"
#include "buffer_test_host.h"
#include "common/string_numbers.h"
#include "config/setup_choices.h"
#include "config/key_file_format.h"
#include "dialogues/setup_menu.h"
#include "screen_test_editor.h"

namespace dv {
namespace {

struct DialoguesSetupMenu : test::EditorScreenTest {
  DialoguesSetupMenu() {
    run.Set.ESCTICKS = 300;
    ft.term->SetEscapeWait(300);
    std::filesystem::create_directory(run.ConfigDirectory);
  }

  // The menu run on `typed` (ending with the menu's Q); what it showed.
  std::string Run(const std::string& typed) {
    ft.Output();
    ft.source.Arrive(typed);
    SetupMenu(Parts(), run, {pref, bindingsName, keys, config, recorder});
    return ft.Output();
  }
  // A compiled key file in the configuration directory, `key` opening the exit menu.
  void PutKeyFile(const std::string& name, const std::string& description, int minSl, char key) {
    KeyBindingTable t;
    t.Header.Description = description;
    t.Header.MinSl = std::uint16_t(minSl);
    t.Entries.push_back({std::uint8_t(EditorCommand::ExitMenu), std::string(1, key)});
    home.Write("CONFIG/" + name + ".KBD", EncodeKeyFile(t));
  }

  RunConfig run{{}, home.Path()};
  ConfigContext config{run.ConfigDirectory, strings, console, false, {}};
  UserRecord pref;
  std::string bindingsName = "DEFAULT";
  KeyBindingTable keys;
  test::ScriptHost recorder;
};

TEST_F(DialoguesSetupMenu, EachChoiceChangesTheRecord) {
  struct Case {
    std::string keys;
    int layout, reply, escapeWait, askTag;
  } cases[] = {
      {"ACQ", 2, 0, 0, 0},
      {"AE" "FQ" "Q", 4, 0, 0, 0},  // Q leaves the sub-menu
      {"F3Q", 0, 2, 0, 0},
      {"F2" "F\r" "F\x1b" "Q", 0, 1, 0, 0},
      {"D17\rQ", 0, 0, 17, 0},
      {"D17\r" "D\r" "D999\rQ", 0, 0, 17, 0},  // nothing or out of range keeps the wait
      {"GQ", 0, 0, 0, 1},
      {"GGQ", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    pref = {};
    Run(c.keys);
    EXPECT_EQ(pref.PrefLayout, c.layout);
    EXPECT_EQ(view.ScreenLayout, c.layout);
    EXPECT_EQ(pref.PrefReply, c.reply);
    EXPECT_EQ(pref.PrefEscapeWait, c.escapeWait);
    EXPECT_EQ(ft.term->Options().EscapeWait, c.escapeWait ? c.escapeWait * 100 : 300);
    EXPECT_EQ(pref.PrefAskTag, c.askTag);
    view.SetLayout(0);
    ft.term->SetEscapeWait(300);
    std::filesystem::create_directory(run.ConfigDirectory);
  }
}

// The typing mode switches the buffer at once; the cursor shows it only
// where the CURSOR setting asks for that.
TEST_F(DialoguesSetupMenu, TypingModeSwitchesTheBufferAndTheCursor) {
  run.Set.CURSOR = true;
  Run("CQ");
  EXPECT_EQ(pref.PrefOverwrite, 1);
  EXPECT_FALSE(b.InsertMode);
  Run("CQ");
  EXPECT_EQ(pref.PrefOverwrite, 0);
  EXPECT_TRUE(b.InsertMode);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Block", "Underline"}));

  run.Set.CURSOR = false;
  recorder.calls.clear();
  Run("CQ");
  EXPECT_FALSE(b.InsertMode);
  EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(DialoguesSetupMenu, RowsFollowThePreferenceAndTheWindow) {
  run.RowsAsked = 43;
  Run("B50\rQ");
  EXPECT_EQ(pref.PrefRows, 50);
  EXPECT_EQ(view.ScreenRows, 50);
  Run("B\rQ");  // nothing typed: kept
  EXPECT_EQ(pref.PrefRows, 50);
  Run("B0\rQ");  // 0: the rows of the command line
  EXPECT_EQ(pref.PrefRows, 0);
  EXPECT_EQ(view.ScreenRows, 43);
}

TEST_F(DialoguesSetupMenu, AKeyFileOfTheCallersLevelIsLoadedAtOnce) {
  PutKeyFile("DEFAULT", "Standard", 0, 'd');
  PutKeyFile("SYSOP", "For the operator", 100, 's');
  PutKeyFile("VT", "Terminal keys", 0, 'v');
  run.Door.SecurityLevel = 10;
  const std::string shown = Run("E2Q");
  EXPECT_EQ(shown.find("For the operator"), std::string::npos) << "above the caller's level";
  EXPECT_NE(shown.find("Terminal keys"), std::string::npos);
  EXPECT_EQ(pref.PrefKeyFile, "VT");
  EXPECT_EQ(bindingsName, "VT");
  ASSERT_EQ(keys.Entries.size(), 1u);
  EXPECT_EQ(keys.Entries[0].Sequence, "v");

  for (std::string leave : {"EQQ", "E\rQ", "E3QQ"}) {  // 3: no file has that key, it is not taken
    SCOPED_TRACE(leave);
    Run(leave);
    EXPECT_EQ(bindingsName, "VT");
  }
}

// Each item shows its value as it stands: names for numbers, the window's
// rows beside a 0, the system's escape wait when the caller set none.
TEST_F(DialoguesSetupMenu, TheMenuShowsTheValuesInForce) {
  pref.PrefLayout = 2;
  pref.PrefOverwrite = 1;
  pref.PrefReply = 9;  // beyond the last: the last
  pref.PrefAskTag = 1;
  bindingsName = "vt  ";
  std::string plain = std::regex_replace(Run("Q"), std::regex("\x1b\\[[0-9;]*[A-Za-z]"), "");
  const std::string values[] = {LayoutName(strings.GetString(kStringLayoutNames), 3), "0 (25)",
                                strings.GetString(kStringOverwriteMode), "3", "VT", "Always", "Yes"};
  std::size_t at = 0;
  for (const std::string& value : values) {
    at = plain.find(": " + value + "\r\n", at);
    EXPECT_NE(at, std::string::npos) << value << " in\n" << plain;
  }
}

}  // namespace
}  // namespace dv
