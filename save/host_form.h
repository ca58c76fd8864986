#pragma once
// How the host a run works for keeps its message lines: the form of a colour
// code, of a soft end and of tag lines. It is chosen once, from the BBS
// setting, and everything that reads or writes a stored line takes it from
// there instead of asking the host kind.
#include <cstdint>

namespace dv {

// How a colour code (byte 3) names its colour when written: by the colour's
// character '0'..'9', by its number (byte 0..9), or not at all.
enum class ColourCodeStyle : std::uint8_t { Character, Number, None };

struct HostForm {
  ColourCodeStyle colourCodes = ColourCodeStyle::Character;
  // A soft end written as byte 1 before the line end (otherwise as a plain line end).
  bool softEndMarked = false;
  // A soft end written as this byte inside the file line, with no line end
  // (0: none). Reading splits a file line at it.
  char softEndByte = 0;
  // Tag lines begin with byte 4 and a digit, so the host can show them its own way.
  bool tagLineMarks = false;
};

// The form of host kind 0 (the BBS setting's default), which is also the
// editor's own: search patterns and file names are kept in it.
inline constexpr HostForm kPlainForm{};

// Kinds 0, 1 and 3 write colour characters, 2 colour numbers, any other kind
// none; 1 and 3 mark soft ends with byte 1 and tag lines with byte 4; 2 ends
// a soft line with byte 141.
HostForm HostFormOf(int bbsKind);

}  // namespace dv
