#pragma once
// Settings: every value the operator sets in a settings definition file. The
// record is also the 336-byte layout of a compiled .SET file (little-endian,
// no header); EncodeSettings and DecodeSettings convert between the two. Each
// member is named after its keyword.
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/version.h"

namespace dv {

inline constexpr std::size_t kSettingsSize = 336;
// The environment variable naming the file or FIFO that takes the requests
// passed to the host as keystrokes (with KEYBOARD on).
inline constexpr const char* kHostKeysVariable = "DARIVIDI_HOSTKEYS";

struct Settings {
  std::string Version = kVersion;  // text of 4; written, never compared
  bool LOCAL = false;
  bool TAG = false;
  bool DIRECTVIDEO = false;
  bool KEYBOARD = false;
  bool MOUSE = true;
  bool FOSSIL = false;
  bool DARIVIDIMACROS = false;
  bool COLORTITLE = true;
  bool SCROLL = false;
  bool CURSOR = false;
  bool BBSTAG = false;
  bool PERSONALDICT = false;
  std::bitset<256> COLORS;
  std::bitset<256> MCI;
  std::array<std::int16_t, 11> LINES{};  // entry k for security level div 10 = k + 1
  std::int16_t ESCTICKS = 0;
  std::uint8_t CHATKEY = 0;
  std::uint8_t TABSTOP = 0;
  std::uint8_t BBSDISABLE = 0;
  std::uint8_t MONO = 0;  // this platform's screen is always a colour one
  std::uint8_t BBS = 0;
  std::uint8_t DOSKEY = 0;
  std::uint8_t COMPORT = 0;
  std::uint8_t CHATMODE = 0;
  std::string DIVIDER;   // text of 12
  std::string NOTAG;     // text of 12
  std::string NOPERSON;  // text of 12
  std::uint8_t RESULT = 0;
  std::uint8_t SETUP = 0;
  std::uint8_t ADDSL = 30;
  std::uint8_t REPLY = 0;
  std::uint8_t QUOTER = 0;
  std::int16_t WARNTIME = 90;
  std::int16_t ABORTTIME = 180;
  std::string DICTDIR;  // text of 80
  std::string INSDIR;   // text of 80
  std::uint8_t TERMINAL = 0;  // 0 the terminal's name says, 1 ANSI class, 2 VT100 class
  std::uint8_t Reserved = 0;
  std::string PREFIX;  // text of 10
};

// The 336 bytes of the record; texts longer than their field are cut.
std::string EncodeSettings(const Settings& s);
// The record of a .SET image. Bytes beyond 336 are ignored; a shorter image
// fills only the fields it holds completely, the rest keep their defaults. A
// length byte larger than its field is read as the field's capacity.
Settings DecodeSettings(std::string_view image);

}  // namespace dv
