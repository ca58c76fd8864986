#pragma once
// PC text attributes and their ANSI form. An attribute byte holds the
// foreground colour 0-15 in bits 0-3, the background 0-7 in bits 4-6 and blink
// in bit 7; the colour map turns a colour character (the byte after a colour
// code ^C) into one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dv {

using ColourMap = std::array<std::uint8_t, 256>;

// '0' grey, '1' light cyan, '2' yellow, '3' magenta, '4' white on blue,
// '5' green, '6' blinking light red, '7' light blue; everything else grey.
// Read from the map stored in the program file after the marker "IDCLRMAP*".
ColourMap DefaultColourMap();

// The same map for a monochrome screen (MONO not 0): no colours, only what a
// monochrome screen shows: bright, reverse (any background) and blink.
ColourMap MonochromeColourMap(const ColourMap& colours);

inline constexpr std::uint8_t kPlainAttribute = 0x07;

// The colour character the editing window draws the lines of a marked block
// in: black on cyan in the default map (a background: reverse on a
// monochrome screen). No colour code of a text uses it; where colour codes
// go to the host as they are, it is sent as reverse video instead.
inline constexpr char kBlockColour = '\xff';
inline constexpr std::uint8_t kBlockAttribute = 0x30;

// Whether a terminal of this TERM name shows colours: not "dumb", an empty
// name, the VT terminals ("vt52", "vt100", "vt220" ...) nor a monochrome
// variant ("xterm-mono", "xterm-bw", "...-m"); every other name does.
// `noColour`: the NO_COLOR convention is set (a value that is not empty).
bool ShowsColour(std::string_view term, bool noColour);

// The ANSI colour number of each PC colour index 0-7 (PC order is black, blue,
// green, cyan, red, magenta, brown, grey; ANSI swaps red and blue).
inline constexpr std::array<int, 8> kAnsiColourOrder{0, 4, 2, 6, 1, 5, 3, 7};

// The full colour change for an attribute: "ESC[0m" then
// "ESC[" [1;] 3f ; 4b [;5] "m" (ECMA-48 SGR).
std::string AttributeSequence(std::uint8_t attribute);

// The colour change that takes a terminal known to show attribute `from` to
// `to`: only the parameters that differ (nothing when none does); when
// bright or blink must go, a reset and every parameter in one sequence
// ("ESC[0;" ... "m"), the form every terminal of the moving kind knows for it.
std::string AttributeChange(std::uint8_t from, std::uint8_t to);

}  // namespace dv
