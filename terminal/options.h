#pragma once
// What the terminal layer takes from the settings and the start-up. The
// start-up fills it; nothing here knows where the values come from.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/abilities.h"
#include "terminal/colour.h"

namespace dv {

// The longest escape wait, in passes of about 1 ms: beyond it a lone Esc (and
// every key after it) would seem dead to the caller.
inline constexpr int kMaxEscapeWait = 2000;

struct TerminalOptions {
  int ScreenRows = 25;
  bool DirectVideo = false;      // DIRECTVIDEO: local video device, nothing to a caller
  bool ColourDisplay = true;     // MONO = 0
  bool PassColourCodes = false;  // BBS = 1: colour changes go out as ^C + character
  bool Local = false;            // LOCAL: the standard streams are the operator's
  int Bbs = 0;                   // BBS kind, for the requests passed to the host
  bool Macros = false;           // DARIVIDIMACROS
  bool Mouse = true;             // MOUSE
  int EscapeWait = 0;            // polling passes of a timed read (ESCTICKS or the caller's)
  int WarnTime = 90;             // WARNTIME seconds, 0 or less: off
  int AbortTime = 180;           // ABORTTIME seconds, 0 or less: off
  int ChatKey = 0;               // CHATKEY shift mask
  int DosKey = 0;                // DOSKEY shift mask
  ColourMap Colours = DefaultColourMap();
  std::string HostKeysPath;      // DARIVIDI_HOSTKEYS: file or FIFO for the host's keystrokes
  bool Telnet = false;           // DARIVIDI_TELNET=1: a caller on our standard streams speaks telnet
  AbilitySetting Abilities = AbilitySetting::Ask;  // TERMINAL
  std::string TermName;          // TERM: the name of the terminal on our standard streams
  // A caller's device (a line of their own) is attached and serving, set by
  // the Terminal when it is given one; never only because COMPORT says there
  // is a port, and not for a caller on the standard streams.
  bool CallerDeviceAttached = false;

  // The operator's local features (macros, hot keys, PC keys, mouse, local-only
  // text) exist only when someone other than the caller sits at the console.
  bool CallerDeviceActive() const { return CallerDeviceAttached; }
  bool LocalOnlyActive() const { return CallerDeviceActive() || Local; }
};

// Numbered prompt texts (string file numbers, from 0).
using StringSource = std::function<std::string(int)>;

// Entries the terminal calls that higher layers provide. Each may be empty.
struct TerminalHooks {
  std::function<void()> IdleHook;      // start of every untimed key wait
  std::function<void()> AfterKeyHook;  // after every untimed key wait has its byte
  std::function<void()> RunChat;       // the CHATKEY combination was held
  std::function<void()> RunShell;      // the DOSKEY combination was held
  std::function<void(int scanCode)> PlayMacro;            // unbound local extended key
  std::function<void(std::string_view text)> ShowMessage; // text on the message line
  // BIOS shift-state bits when the console can report held keys (a Linux
  // virtual console); empty or nullopt elsewhere.
  std::function<std::optional<int>()> ShiftState;
  // Inside a key wait: the window may have changed size (the local terminal's
  // SIGWINCH, or a new telnet window size from the caller).
  std::function<void()> WindowChanged;
};

}  // namespace dv
