#pragma once
// The rules that turn lines of the replied-to message into quoted lines, free
// of any file or screen so they can be checked on their own.
//
// Quoted text comes from another caller's message. Lines holding an Escape or
// starting with ^D are never quoted, and cleaning leaves no byte below 32 but
// the colour code, so nothing quoted can steer either side's terminal.
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// QUOTES.TXT begins with this many header lines, never counted or quoted.
inline constexpr int kQuoteHeaderLines = 2;
// Visible columns a QUOTES.OUT line may take, prefix included.
inline constexpr int kQuoteOutWidth = 79;
// The prefix used when the PREFIX setting is empty: colour 0 and ">".
inline constexpr std::string_view kDefaultQuotePrefix = "\x03" "0>";

// Empty, or neither starting with ^D nor holding an Escape.
bool IsQuotableLine(std::string_view line);
// The quotable lines of a QUOTES.TXT, in file order, after its header lines.
std::vector<std::string> QuotableLines(const std::vector<std::string>& fileLines);

// A backspace after the first byte takes itself and the byte before it away;
// every other byte below 32 but the colour code (3) goes; the rest stays.
std::string CleanQuoteLine(std::string_view line);
// A cleaned line cut to `width` visible columns (a colour code takes none),
// followed by "^C0" when the last colour code kept selects anything but '0',
// so the colour does not run on into the reply. A colour code with nothing
// after it in the cut line is dropped.
std::string CutQuoteText(std::string_view cleaned, int width);
// The lines of QUOTES.OUT for one quoted line: the cleaned line wrapped into
// pieces of what the prefix leaves of 79 columns (a colour code counts 0, a
// backspace -1), each piece led by the prefix. A piece ends at the last blank
// that lets it fit (the blank is the break), or is cut inside a word longer
// than the room, so a paragraph kept on one long line is quoted whole; a
// piece goes on in the colour the one before it ended in.
std::vector<std::string> QuoteOutLines(std::string_view prefix, std::string_view line);
// One line of the numbered listing: the number right-aligned in `width`
// places, a colon and the cleaned line cut to 78 - width columns.
std::string QuoteListLine(int number, int width, std::string_view line);
// Decimal digits of n (1 for 0).
int DigitCount(long n);

// The answer to a line-number prompt: empty gives the default; otherwise the
// number (leading blanks skipped, one sign allowed, anything else that is not
// a digit makes it 0), raised to low if below it, else lowered to high.
long QuoteLineNumber(std::string_view typed, long defaultValue, long low, long high);

}  // namespace dv
