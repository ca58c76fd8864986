#include "help/colour_table.h"

#include <string>

#include "help/help_file.h"

namespace dv {

namespace {
constexpr int kEntriesPerRow = 10;
constexpr int kEntryWidth = 7;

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
    if (++shown % kEntriesPerRow == 0) out.NewLine();
  }
  out.SetColour('0');
  out.NewLine();
}

int ColourTableRows(const std::bitset<256>& colours, int columns) {
  const int entries = int(colours.count()), rest = entries % kEntriesPerRow;
  const int full = (entries / kEntriesPerRow) * RowsWritten(kEntriesPerRow * kEntryWidth, columns);
  return full + (rest == 0 ? 1 : RowsWritten(rest * kEntryWidth, columns));
}

}  // namespace dv
