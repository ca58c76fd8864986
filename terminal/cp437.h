#pragma once
// The PC character set (code page 437) against Unicode, for a local terminal
// that speaks UTF-8. Bytes below 128 are ASCII and pass unchanged both ways.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dv {

// UTF-8 text of the CP437 glyph of `byte` (128-255); ASCII bytes as themselves.
std::string_view Cp437Glyph(std::uint8_t byte);
// UTF-8 text of the glyph a PC screen shows in a cell holding `byte`: the
// control bytes 1-31 and 127 have pictures there (byte 0 shows as a blank).
std::string_view Cp437CellGlyph(std::uint8_t byte);
// What shows a screen cell holding `byte` on a terminal: its glyph in UTF-8,
// or on a one-byte terminal the byte itself, '?' for a control byte (it must
// not act as a control there).
std::string Cp437CellText(std::uint8_t byte, bool utf8);
// Every byte of `bytes` through Cp437Glyph.
std::string Cp437ToUtf8(std::string_view bytes);
// The CP437 byte showing the code point, when the character set has it.
std::optional<std::uint8_t> Cp437FromCodePoint(char32_t cp);

// The UTF-8 character at the start of `s` (not empty): the bytes it takes,
// and its code point. Without a code point the bytes are no character: a byte
// that begins no sequence (Length 1), or a sequence cut short by a byte that
// continues nothing (Length: the bytes before that one). Length 0: `s` ends
// inside the sequence.
struct Utf8Read {
  std::size_t Length;
  std::optional<char32_t> CodePoint;
};
Utf8Read ReadUtf8(std::string_view s);

// UTF-8 back to PC bytes, one piece of a stream at a time: a character split
// between two pieces waits for its end; one the character set lacks, or a
// malformed sequence, becomes '?'.
class Utf8ToCp437 {
 public:
  std::string Decode(std::string_view bytes);

 private:
  std::string partial_;
};

}  // namespace dv
