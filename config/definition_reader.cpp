/*
 * Splits a definition file into lines and turns the value texts into flags, numbers, character
 * sets, masks and key bytes. Callers pull lines one at a time from DefinitionFile. ParseFlag and
 * ParseNumber cut the bracketed value out of a whole line themselves; the other parsers work on
 * the text they are handed. The character notations share TakeCharItem, which eats its item from
 * the front of the view, so their loops end when the view is empty.
 */
#include "config/definition_reader.h"

#include "common/text.h"
#include "platform/files.h"

namespace dv {

DefinitionFile::DefinitionFile(std::string_view bytes) : lines_(SplitTextLines(bytes)) {}

std::string DefinitionFile::ReadDefinitionLine() {
  ++lineNumber_;
  if (AtEnd()) return {};
  std::string line = std::move(lines_[next_++]);
  if (line.size() > kMaxDefinitionLine) line.resize(kMaxDefinitionLine);
  return line;
}

std::string BracketValue(std::string_view line) {
  auto open = line.find('[');
  auto close = line.find(']');
  if (close == std::string_view::npos) return {};
  // Without a "[" the value starts at the beginning of the line, so "80]" gives "80".
  if (open == std::string_view::npos) return std::string(line.substr(0, close));
  if (close < open) return {};
  return std::string(line.substr(open + 1, close - open - 1));
}

std::int16_t ReadNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Unsigned arithmetic keeps the wrap-around defined: "65535" comes out as -1 and "40000" as
  // -25536.
  std::uint16_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::uint16_t(value * 10u + unsigned(text[i] - '0'));
  if (negative) value = std::uint16_t(0u - value);
  return std::int16_t(value);
}

bool ParseFlag(std::string_view line) {
  std::string value = BracketValue(line);
  return value == "1" || UpperTrim(value) == "Y";
}

std::int16_t ParseNumber(std::string_view line) { return ReadNumber(BracketValue(line)); }

namespace {

// One character item from the front of `rest`: "#" and decimal digits (low
// 8 bits; no digits is byte 0), or any other single character as itself.
std::uint8_t TakeCharItem(std::string_view& rest) {
  // The view must not be empty here; the callers test that first.
  if (rest.front() != '#') {
    auto c = static_cast<std::uint8_t>(rest.front());
    rest.remove_prefix(1);
    return c;
  }
  rest.remove_prefix(1);
  std::uint8_t code = 0;
  while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
    // Only the low 8 bits survive each step, so "#300" gives 44.
    code = std::uint8_t(code * 10u + unsigned(rest.front() - '0'));
    rest.remove_prefix(1);
  }
  return code;
}

bool TakeIf(std::string_view& rest, char c) {
  if (rest.empty() || rest.front() != c) return false;
  rest.remove_prefix(1);
  return true;
}

}  // namespace

void ParseCharSet(std::string_view value, CharSet& set) {
  while (!value.empty()) {
    unsigned first = TakeCharItem(value);
    unsigned last = first;
    // A "-" with nothing after it names no range end: the item stands alone.
    if (TakeIf(value, '-') && !value.empty()) last = TakeCharItem(value);
    // The counter is wider than a byte, so a range ending at 255 still stops. A reversed range
    // such as "Z-A" sets nothing.
    for (unsigned c = first; c <= last; ++c) set.set(c);
    // The comma is optional: "AB" and "A,B" set the same two characters. A comma standing where an
    // item is expected is taken as a character.
    TakeIf(value, ',');
  }
}

std::vector<std::uint8_t> ParseCharList(std::string_view value) {
  std::vector<std::uint8_t> list;
  while (!value.empty()) {
    list.push_back(TakeCharItem(value));
    TakeIf(value, ',');
  }
  return list;
}

std::array<std::int16_t, 11> ParseNumberList(std::string_view value, const NotationOutput& out) {
  std::array<std::int16_t, 11> numbers{};
  std::string trace;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Tested before each number, so a list of ten stops the run on the eleventh pass; the test
    // after the loop catches a twelfth.
    if (value.empty()) ConfigFatal("LINES setting requires 11 parameters exactly", 1);
    auto comma = value.find(',');
    numbers[i] = ReadNumber(value.substr(0, comma));
    value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    trace += std::to_string(numbers[i]) + "...";
  }
  if (!value.empty()) ConfigFatal("LINES setting requires 11 parameters exactly", 1);
  if (out.VerboseTrace) out.Console.Line(trace);
  return numbers;
}

std::uint8_t ParseShiftMask(std::string_view value, const NotationOutput& out) {
  std::uint8_t mask = 0;
  for (char c : UpperTrim(value)) {
    switch (c) {
      case 'R': mask |= 1; break;
      case 'L': mask |= 2; break;
      case 'C': mask |= 4; break;
      case 'A': mask |= 8; break;
      default:
        out.Console.Line("Error in parameter:");
        out.Console.Line(std::string(1, c) + " is not a valid choice, ignoring.");
    }
  }
  // An empty value or one with only invalid letters ends up here, while "RL" has already given 3.
  if (mask == 0) mask = 255;
  if (out.VerboseTrace) out.Console.Line(std::string("=").append(std::to_string(mask)));
  return mask;
}

std::string DecodeKeySequence(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    char c = text.front();
    if (c == '^' && text.size() >= 2) {
      unsigned x = static_cast<unsigned char>(text[1]);
      if (x >= 'a' && x <= 'z') x -= 32;
      // The letter's distance from "@": "^A" and "^a" give 1, "^[" gives 27, and "^?" wraps to
      // 255.
      bytes += char((x - 64u) & 0xFFu);
      text.remove_prefix(2);
    } else if (c == '#') {
      // The code takes every digit that follows: "#27[A" gives three bytes, but "#271" is the
      // single byte 15.
      bytes += char(TakeCharItem(text));
    } else {
      // Any other character stands for itself; so does a "^" that ends the line.
      bytes += c;
      text.remove_prefix(1);
    }
  }
  return bytes;
}

}  // namespace dv
