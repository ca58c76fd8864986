#include "terminal/colour.h"

#include "common/text.h"

namespace dv {

namespace {

// The colour map as it lies in the program file: right after a length byte
// of 9 and the marker "IDCLRMAP*", so the 256 bytes that follow the marker are
// the map and an operator may patch the colours in the file itself.
struct MarkedColourMap {
  unsigned char Marker[10];
  unsigned char Map[256];
};

constexpr MarkedColourMap BuildMarkedColourMap() {
  MarkedColourMap m{{9, 'I', 'D', 'C', 'L', 'R', 'M', 'A', 'P', '*'}, {}};
  for (unsigned char& a : m.Map) a = kPlainAttribute;
  constexpr unsigned char kCodes[] = {0x0B, 0x0E, 0x05, 0x1F, 0x02, 0x8C, 0x09};  // '1'..'7'
  for (std::size_t i = 0; i < std::size(kCodes); ++i) m.Map[std::size_t('1') + i] = kCodes[i];
  m.Map[static_cast<unsigned char>(kBlockColour)] = kBlockAttribute;
  return m;
}

// Volatile: read from the file's bytes at run time, never folded into the
// code, so a patched map is the one in force.
[[gnu::used]] const volatile MarkedColourMap kMarkedColourMap = BuildMarkedColourMap();

}  // namespace

ColourMap DefaultColourMap() {
  ColourMap map;
  for (std::size_t i = 0; i < map.size(); ++i) map[i] = kMarkedColourMap.Map[i];
  return map;
}

ColourMap MonochromeColourMap(const ColourMap& colours) {
  ColourMap mono;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    std::uint8_t a = colours[i];
    std::uint8_t blink = a & 0x80;
    mono[i] = (a & 0x70) ? std::uint8_t(0x70 | blink) : std::uint8_t(kPlainAttribute | (a & 0x08) | blink);
  }
  return mono;
}

bool ShowsColour(std::string_view term, bool noColour) {
  if (noColour || term.empty() || term == "dumb") return false;
  if (term.size() >= 3 && term.substr(0, 2) == "vt" && term[2] >= '0' && term[2] <= '9') return false;
  for (std::string_view suffix : {"-mono", "-bw", "-m"})
    if (term.size() > suffix.size() && term.substr(term.size() - suffix.size()) == suffix) return false;
  return true;
}

namespace {

// The SGR parameters of an attribute: [1;] 3f ; 4b [;5].
std::string AttributeParameters(std::uint8_t attribute) {
  int fg = attribute & 0x0F;
  int bg = (attribute & 0x70) >> 4;
  std::string s = fg >= 8 ? "1;" : "";
  s += Decimal(30 + kAnsiColourOrder[fg % 8]) + ";" + Decimal(40 + kAnsiColourOrder[bg]);
  if (attribute & 0x80) s += ";5";
  return s;
}

}  // namespace

std::string AttributeSequence(std::uint8_t attribute) {
  return "\x1b[0m\x1b[" + AttributeParameters(attribute) + "m";
}

std::string AttributeChange(std::uint8_t from, std::uint8_t to) {
  if (from == to) return {};
  constexpr std::uint8_t kBright = 0x08, kBlink = 0x80;
  if ((from & ~to) & (kBright | kBlink)) return "\x1b[0;" + AttributeParameters(to) + "m";
  std::string s;
  auto add = [&s](const std::string& p) { s += (s.empty() ? "" : ";") + p; };
  if (to & ~from & kBright) add("1");
  if ((to & 0x07) != (from & 0x07)) add(Decimal(30 + kAnsiColourOrder[to & 0x07]));
  if ((to & 0x70) != (from & 0x70)) add(Decimal(40 + kAnsiColourOrder[(to & 0x70) >> 4]));
  if (to & ~from & kBlink) add("5");
  return "\x1b[" + s + "m";
}

}  // namespace dv
