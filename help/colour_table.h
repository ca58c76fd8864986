#pragma once
// The table of colour characters a help topic shows for ".COLORTABLE": each
// character the caller may choose after the colour key, drawn in its own
// colour, with its code; ten entries of 7 columns to a row.
#include <bitset>

#include "terminal/output_stream.h"

namespace dv {

void WriteColourTable(OutputStream& out, const std::bitset<256>& colours);

}  // namespace dv
