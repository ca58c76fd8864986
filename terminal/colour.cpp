#include "terminal/colour.h"

#include "common/text.h"

namespace dv {

ColourMap DefaultColourMap() {
  ColourMap map;
  map.fill(kPlainAttribute);
  map['1'] = 0x0B;
  map['2'] = 0x0E;
  map['3'] = 0x05;
  map['4'] = 0x1F;
  map['5'] = 0x02;
  map['6'] = 0x8C;
  map['7'] = 0x09;
  return map;
}

std::string AttributeSequence(std::uint8_t attribute) {
  int fg = attribute & 0x0F;
  int bg = (attribute & 0x70) >> 4;
  std::string s = "\x1b[0m\x1b[";
  if (fg >= 8) s += "1;";
  s += Decimal(30 + kAnsiColourOrder[fg % 8]) + ";" + Decimal(40 + kAnsiColourOrder[bg]);
  if (attribute & 0x80) s += ";5";
  s += "m";
  return s;
}

}  // namespace dv
