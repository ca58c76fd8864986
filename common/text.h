#pragma once
// Small text routines shared by every subsystem. Texts are byte strings in the
// PC character set; nothing here knows about encodings.
#include <string>
#include <string_view>

namespace dv {

// Upper case of ASCII letters; every other byte as it is.
char UpperChar(char c);
// Upper case (ASCII letters only) with trailing blanks removed.
std::string UpperTrim(std::string_view s);
std::string Upper(std::string_view s);
std::string TrimRight(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string Trim(std::string_view s);

bool BeginsWith(std::string_view s, std::string_view prefix);
bool BeginsWithNoCase(std::string_view s, std::string_view prefix);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Leading-digits number: blanks skipped, one sign accepted, digits read until the
// first non-digit; no digits gives 0. Saturates instead of overflowing.
long LeadingNumber(std::string_view s);

std::string Decimal(long value);
// Decimal with zeros in front to at least `width` characters.
std::string ZeroPadded(long value, int width);
std::string Copies(char ch, int n);
// Padded with blanks or cut to exactly n characters.
std::string PadOrCut(std::string_view s, int n);
std::string Cut(std::string_view s, std::size_t n);

// Number of screen columns a text takes: a colour code (byte 3 and the
// character after it) takes none.
int VisibleLength(std::string_view s);
// The start of a text that takes at most `columns` screen columns, colour
// codes kept.
std::string CutToColumns(std::string_view s, int columns);

// A file name from outside made safe to show: control bytes (colour codes
// and escapes among them) and DEL become '?', so the name cannot act on the
// terminal.
std::string VisibleName(std::string_view name);

inline constexpr char kColourCode = 3;

// The two bytes that switch the output to `colour` ('0' the plain colour).
std::string ColourCode(char colour);
// `text` in `colour`, then the plain colour again.
std::string Coloured(char colour, std::string_view text);

}  // namespace dv
