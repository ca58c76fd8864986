/*
 * Prepares lines of a file for quoting. QuotableLines picks the usable ones, CleanQuoteLine strips
 * control characters, and CutQuoteText limits the result to a visible width in which a colour code
 * and the character after it count as nothing. QuoteOutLines folds a long line into prefixed
 * pieces on top of these, and QuoteListLine makes a numbered list entry. Colour '0' is the resting
 * state that each cut text returns to.
 */
#include "quote/quote_lines.h"

#include <algorithm>
#include <cctype>

#include "common/text.h"
#include "terminal/output_stream.h"

namespace dv {

namespace {
constexpr char kCtrlD = 4, kBackspace = 8, kEscape = 27;
constexpr long kNumberCeiling = 1'000'000'000'000L;  // far above any line count

// A whole decimal number after leading blanks, with one optional sign; any
// other text is 0.
long WholeNumber(std::string_view s) {
  std::size_t i = s.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
  if (i == s.size()) return 0;
  long n = 0;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return 0;
    // Past the ceiling further digits are still checked but no longer added, so a very long number
    // cannot overflow.
    if (n < kNumberCeiling) n = n * 10 + (s[i] - '0');
  }
  return negative ? -n : n;
}
}  // namespace

bool IsQuotableLine(std::string_view line) {
  if (line.empty()) return true;
  // Ctrl-D rules a line out only at its start, an escape character anywhere in it.
  return line.front() != kCtrlD && line.find(kEscape) == std::string_view::npos;
}

std::vector<std::string> QuotableLines(const std::vector<std::string>& fileLines) {
  std::vector<std::string> out;
  for (std::size_t i = kQuoteHeaderLines; i < fileLines.size(); ++i)
    if (IsQuotableLine(fileLines[i])) out.push_back(fileLines[i]);
  return out;
}

std::string CleanQuoteLine(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Unsigned, so that bytes from 128 up pass the test for printable characters instead of
    // counting as negative.
    auto b = static_cast<unsigned char>(line[i]);
    if (b == kBackspace && i > 0) {
      // A backspace takes back the last byte kept: "ab", backspace, "c" gives "ac".
      if (!out.empty()) out.pop_back();
    } else if (b >= 32 || b == kColourCode) {
      out += char(b);
    }
  }
  return out;
}

std::string CutQuoteText(std::string_view cleaned, int width) {
  std::string out;
  char lastColour = '0';
  int shown = 0;
  for (std::size_t i = 0; i < cleaned.size() && shown < width; ++i) {
    if (cleaned[i] == kColourCode) {
      // A colour code with nothing after it is incomplete and is dropped.
      if (i + 1 == cleaned.size()) break;
      lastColour = cleaned[i + 1];
      out.append(cleaned.substr(i, 2));
      ++i;
      continue;
    }
    out += cleaned[i];
    ++shown;
  }
  if (lastColour != '0') out += ColourCode('0');
  return out;
}

namespace {
// Where the piece of `text` from `at` ends: after `room` visible characters,
// or at the last blank among them when a word would be cut there.
std::size_t PieceEnd(std::string_view text, std::size_t at, int room) {
  std::size_t i = at, blank = std::string_view::npos;
  for (int shown = 0; i < text.size(); ++i) {
    if (text[i] == kColourCode) {
      ++i;
      continue;
    }
    // Tested only at a visible character, so colour codes right after the last one that fits still
    // belong to this piece.
    if (shown == room) break;
    if (text[i] == ' ') blank = i;
    ++shown;
  }
  bool wordCut = i < text.size() && text[i] != ' ';
  // With room 5, "one two" stops inside "two" and goes back to the blank at 3. A blank at the very
  // start is no use as a break, since the piece would be empty and the caller would not advance.
  // The min is needed because a trailing colour code can carry i one past the end.
  return wordCut && blank != std::string_view::npos && blank > at ? blank : std::min(i, text.size());
}

bool HasVisible(std::string_view text) {
  // A colour code and the character after it show nothing.
  for (std::size_t i = 0; i < text.size(); i += 2)
    if (text[i] != kColourCode) return true;
  return false;
}
}  // namespace

std::vector<std::string> QuoteOutLines(std::string_view prefix, std::string_view line) {
  // At least 1, however long the prefix, so that each piece takes some text and the loop below
  // ends.
  const int room = std::max(kQuoteOutWidth - CentredWidth(prefix, true), 1);
  const std::string cleaned = CleanQuoteLine(line);
  std::string_view text = cleaned;
  std::vector<std::string> out;
  char colour = '0';
  std::size_t at = 0;
  // Runs at least once, so an empty line still yields the bare prefix; leftover colour codes alone
  // make no further line.
  do {
    std::size_t end = PieceEnd(text, at, room);
    // Each piece is closed with colour '0', so the next one has to reopen the colour that was in
    // force.
    std::string piece = colour == '0' ? std::string() : std::string{kColourCode, colour};
    piece += text.substr(at, end - at);
    for (std::size_t i = 0; i + 1 < piece.size(); ++i)
      if (piece[i] == kColourCode) colour = piece[++i];
    out.push_back(std::string(prefix) + CutQuoteText(piece, room));
    at = end < text.size() && text[end] == ' ' ? end + 1 : end;  // the blank is the break
  } while (HasVisible(text.substr(at)));
  return out;
}

std::string QuoteListLine(int number, int width, std::string_view line) {
  std::string digits = Decimal(number);
  if (int(digits.size()) < width) digits.insert(0, std::size_t(width) - digits.size(), ' ');
  // Number, colon and text fill 79 columns: with width 3 that is 3 + 1 + 75.
  return digits + ":" + CutQuoteText(CleanQuoteLine(line), 78 - width);
}

int DigitCount(long n) {
  int digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

long QuoteLineNumber(std::string_view typed, long defaultValue, long low, long high) {
  // The default is returned as it is, without the range check. Other text that is no number counts
  // as 0 before the limits apply: for 1 to 20, "abc" gives 1 and "99" gives 20.
  if (typed.empty()) return defaultValue;
  long n = WholeNumber(typed);
  if (n < low) return low;
  if (n > high) return high;
  return n;
}

}  // namespace dv
