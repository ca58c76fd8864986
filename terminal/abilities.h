#pragma once
// What the caller's terminal can do beyond the cursor moves, colours and
// erase-to-end-of-line of an ANSI.SYS-class terminal: scroll a region (with
// index and reverse index), insert and delete lines, insert, delete and erase
// characters. The window update uses them only where they are known to be
// there; without them every byte stays what an ANSI terminal expects.
#include <cstdint>
#include <string_view>

namespace dv {

// The TERMINAL setting: how a node learns what its callers' terminals do.
enum class AbilitySetting : std::uint8_t {
  Ask = 0,     // from the terminal's name: TERM, or telnet TERMINAL-TYPE
  Ansi = 1,    // ANSI class whatever the name says
  Moving = 2,  // VT100 class whatever the name says (callers whose terminal does not say)
};

// Values outside the three read as Ask.
AbilitySetting AbilitySettingOf(std::uint8_t value);

struct TerminalAbilities {
  // Scroll region, IL/DL, ICH/DCH/ECH, erase to the screen's end, colour
  // changes by their differing parameters, and no cursor move where the
  // cursor already stands.
  bool MovesText = false;
  bool operator==(const TerminalAbilities&) const = default;
};

// A terminal name as TERM gives it or a telnet caller announces it (any
// case): xterm, screen, tmux, rxvt, vt100 and later VT models, linux, putty
// and their variants ("xterm-256color", "screen.linux", "vt220") move text;
// ansi, pcansi, cons25, dumb, an empty or unknown name do not.
bool NameMovesText(std::string_view name);

TerminalAbilities ChooseAbilities(AbilitySetting setting, std::string_view name);

}  // namespace dv
