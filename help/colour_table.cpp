#include "help/colour_table.h"

#include <string>

namespace dv {

namespace {
// "c(nnn) ": the character (a blank for a control byte) and its code.
std::string Entry(int code) {
  std::string entry(1, code < 32 ? ' ' : char(code));
  std::string number = std::to_string(code);
  // Appended piece by piece: for "(" + std::string(...) GCC 12 reports a
  // memcpy overlap that cannot happen (-Wrestrict).
  entry += '(';
  entry.append(3 - number.size(), ' ');
  entry += number;
  entry += ") ";
  return entry;
}
}  // namespace

void WriteColourTable(OutputStream& out, const std::bitset<256>& colours) {
  int shown = 0;
  for (int code = 0; code < 256; ++code) {
    if (!colours.test(std::size_t(code))) continue;
    out.SetColour(char(code));
    out.Write(Entry(code));
    if (++shown % 10 == 0) out.NewLine();
  }
  out.SetColour('0');
  out.NewLine();
}

}  // namespace dv
