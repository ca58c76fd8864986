#include "terminal/abilities.h"

#include <cctype>
#include <string>

#include "common/text.h"

namespace dv {

namespace {

// The family a name belongs to: what stands before the first '-', '.' or '+'
// ("xterm-256color", "screen.xterm", "rxvt+unicode").
std::string Family(std::string_view name) {
  std::string upper = Upper(name);
  return upper.substr(0, upper.find_first_of("-.+"));
}

// "vt100", "vt102", "vt220" ... "vt525": the VT100 and its successors (the
// VT52 has none of the operations).
bool IsVtModel(std::string_view family) {
  if (family.size() < 5 || family.size() > 6 || family.substr(0, 2) != "VT") return false;
  for (char c : family.substr(2))
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return std::stoi(std::string(family.substr(2))) >= 100;
}

}  // namespace

AbilitySetting AbilitySettingOf(std::uint8_t value) {
  return value <= 2 ? AbilitySetting(value) : AbilitySetting::Ask;
}

bool NameMovesText(std::string_view name) {
  static constexpr std::string_view kFamilies[] = {"XTERM", "SCREEN", "TMUX", "RXVT", "LINUX", "PUTTY"};
  std::string family = Family(name);
  for (std::string_view known : kFamilies)
    if (family == known) return true;
  return IsVtModel(family);
}

TerminalAbilities ChooseAbilities(AbilitySetting setting, std::string_view name) {
  switch (setting) {
    case AbilitySetting::Ansi: return {};
    case AbilitySetting::Moving: return {true};
    case AbilitySetting::Ask: break;
  }
  return {NameMovesText(name)};
}

}  // namespace dv
