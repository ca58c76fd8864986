/*
 * Trims, compares, parses and pads byte strings, returning new strings and leaving the arguments
 * alone. Letter case goes through UpperChar, so the NoCase comparisons fold ASCII letters and
 * match other bytes exactly. The colour routines share one convention: kColourCode and the byte
 * after it form a pair that takes no column, which VisibleLength and CutToColumns step over and
 * Coloured writes.
 */
#include "common/text.h"

#include <algorithm>
#include <climits>

namespace dv {

char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

namespace {
// Tabs are kept by the trims, though LeadingNumber skips them.
bool IsBlank(char c) { return c == ' '; }
}  // namespace

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperChar(c);
  return out;
}

std::string TrimRight(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IsBlank(s[n - 1])) --n;
  return std::string(s.substr(0, n));
}

std::string TrimLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

std::string UpperTrim(std::string_view s) { return Upper(TrimRight(s)); }

bool BeginsWith(std::string_view s, std::string_view prefix) {
  // substr stops at the end of s, so an s shorter than the prefix compares unequal.
  return s.substr(0, prefix.size()) == prefix;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

bool BeginsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

long LeadingNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  long value = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    int digit = s[i] - '0';
    // Tested before multiplying, since signed overflow is undefined; a negative number thus
    // saturates at -LONG_MAX.
    if (value > (LONG_MAX - digit) / 10) {
      value = LONG_MAX;
      break;
    }
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

std::string Decimal(long value) { return std::to_string(value); }

// The sign comes on top of width: -5 with width 3 gives -005.
std::string ZeroPadded(long value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (int(digits.size()) < width) digits.insert(0, std::size_t(width - int(digits.size())), '0');
  return value < 0 ? "-" + digits : digits;
}

std::string Copies(char ch, int n) { return n > 0 ? std::string(std::size_t(n), ch) : std::string(); }

std::string PadOrCut(std::string_view s, int n) {
  if (n <= 0) return {};
  std::string out(s.substr(0, std::size_t(n)));
  out.resize(std::size_t(n), ' ');
  return out;
}

std::string Cut(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }

int VisibleLength(std::string_view s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == kColourCode) {
      ++i;  // the colour character takes no column either
      continue;
    }
    ++n;
  }
  return n;
}

std::string CutToColumns(std::string_view s, int columns) {
  int shown = 0;
  std::size_t end = 0;
  while (end < s.size()) {
    if (s[end] == kColourCode) {
      // A pair is taken even when the columns are used up, so a colour reset right after the last
      // shown character is kept.
      end += 2;
    } else if (shown < columns) {
      ++shown;
      ++end;
    } else {
      break;
    }
  }
  // end passes the size by one when the text ends in a lone kColourCode.
  return std::string(s.substr(0, std::min(end, s.size())));
}

std::string VisibleName(std::string_view name) {
  std::string out(name);
  // Without the cast, bytes from 128 up would be negative where char is signed and turn into '?'.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  return out;
}

std::string ColourCode(char colour) { return {kColourCode, colour}; }

std::string Coloured(char colour, std::string_view text) {
  std::string s = ColourCode(colour);
  s += text;
  s += kColourCode;
  s += '0';
  return s;
}

}  // namespace dv
