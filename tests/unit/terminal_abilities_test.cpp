// What the window update may ask of a caller's terminal: chosen from the
// TERMINAL setting and the terminal's name.
#include <gtest/gtest.h>

#include "terminal/abilities.h"

namespace dv {
namespace {

TEST(TerminalAbilities, ByNameAndSetting) {
  struct Case {
    AbilitySetting setting;
    const char* name;
    bool moves;
  };
  const Case cases[] = {
      {AbilitySetting::Ask, "xterm", true},           {AbilitySetting::Ask, "xterm-256color", true},
      {AbilitySetting::Ask, "XTERM", true},           {AbilitySetting::Ask, "screen.xterm-256color", true},
      {AbilitySetting::Ask, "tmux-256color", true},   {AbilitySetting::Ask, "rxvt-unicode", true},
      {AbilitySetting::Ask, "vt100", true},           {AbilitySetting::Ask, "VT220", true},
      {AbilitySetting::Ask, "vt525", true},           {AbilitySetting::Ask, "linux", true},
      {AbilitySetting::Ask, "putty-256color", true},  {AbilitySetting::Ask, "vt52", false},
      {AbilitySetting::Ask, "ansi", false},           {AbilitySetting::Ask, "ANSI", false},
      {AbilitySetting::Ask, "ansi.sys", false},       {AbilitySetting::Ask, "pcansi", false},
      {AbilitySetting::Ask, "ansi-bbs", false},       {AbilitySetting::Ask, "cons25", false},
      {AbilitySetting::Ask, "dumb", false},           {AbilitySetting::Ask, "unknown", false},
      {AbilitySetting::Ask, "", false},               {AbilitySetting::Ask, "xtermish", false},
      {AbilitySetting::Ansi, "xterm", false},         {AbilitySetting::Moving, "ansi", true},
      {AbilitySetting::Moving, "", true},             {AbilitySettingOf(7), "xterm", true},
      {AbilitySettingOf(1), "xterm", false},          {AbilitySettingOf(2), "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseAbilities(c.setting, c.name).MovesText, c.moves) << c.name << " " << int(c.setting);
}

}  // namespace
}  // namespace dv
