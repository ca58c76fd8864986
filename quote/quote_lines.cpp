#include "quote/quote_lines.h"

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
    if (n < kNumberCeiling) n = n * 10 + (s[i] - '0');
  }
  return negative ? -n : n;
}
}  // namespace

bool IsQuotableLine(std::string_view line) {
  if (line.empty()) return true;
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
    auto b = static_cast<unsigned char>(line[i]);
    if (b == kBackspace && i > 0) {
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
      if (i + 1 == cleaned.size()) break;
      lastColour = cleaned[i + 1];
      out.append(cleaned.substr(i, 2));
      ++i;
      continue;
    }
    out += cleaned[i];
    ++shown;
  }
  if (lastColour != '0') out += "\x03" "0";
  return out;
}

std::string QuoteOutLine(std::string_view prefix, std::string_view line) {
  int room = kQuoteOutWidth - CentredWidth(prefix, true);
  return std::string(prefix) + CutQuoteText(CleanQuoteLine(line), room);
}

std::string QuoteListLine(int number, int width, std::string_view line) {
  std::string digits = Decimal(number);
  if (int(digits.size()) < width) digits.insert(0, std::size_t(width) - digits.size(), ' ');
  return digits + ":" + CutQuoteText(CleanQuoteLine(line), 78 - width);
}

int DigitCount(long n) {
  int digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

long QuoteLineNumber(std::string_view typed, long defaultValue, long low, long high) {
  if (typed.empty()) return defaultValue;
  long n = WholeNumber(typed);
  if (n < low) return low;
  if (n > high) return high;
  return n;
}

}  // namespace dv
