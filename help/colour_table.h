#pragma once
// The table of colour characters a help topic shows for ".COLORTABLE": each
// character the caller may choose after the colour key, drawn in its own
// colour, with its code; ten entries of 7 columns to a row.
#include <bitset>

#include "terminal/output_stream.h"

namespace dv {

void WriteColourTable(OutputStream& out, const std::bitset<256>& colours);
// The screen rows the table takes on a window `columns` wide: those of each
// row of ten entries and of the last one begun, and a row of its own for
// the line end after a tenth entry.
int ColourTableRows(const std::bitset<256>& colours, int columns);

}  // namespace dv
