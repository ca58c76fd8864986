/*
 * Converts between PC screen bytes and UTF-8 in both directions from two constant tables. Going
 * out, the tables are expanded once into ready-made UTF-8 strings, and the glyph functions are
 * plain lookups into them. Coming back, ReadUtf8 cuts one character off the front of the input,
 * Cp437FromCodePoint searches the upper-half table for it, and Utf8ToCp437 carries an unfinished
 * tail from one call to the next.
 */
#include "terminal/cp437.h"

#include <array>

namespace dv {

namespace {

// Indexed by byte - 128 when encoding and searched by value when decoding, so the order of the
// entries is the mapping itself.
constexpr std::array<char16_t, 128> kUpperHalf{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

constexpr std::array<char16_t, 32> kControlPictures{
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr char16_t kDeletePicture = 0x2302;

// Three bytes are the longest form needed, because the tables hold char16_t values. U+2502 gives
// E2 94 82.
std::string Encode(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += char(cp);
  } else if (cp < 0x800) {
    s += char(0xC0 | (cp >> 6));
    s += char(0x80 | (cp & 0x3F));
  } else {
    s += char(0xE0 | (cp >> 12));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  }
  return s;
}

// Every glyph encoded once; a view into them stays valid for the run. `Text`
// is a byte as a character of text, `Cell` as a PC screen cell shows it.
struct GlyphTables {
  std::array<std::string, 256> Text, Cell;
};

const GlyphTables& Glyphs() {
  static const GlyphTables tables = [] {
    GlyphTables g;
    for (int b = 0; b < 128; ++b) g.Text[b] = std::string(1, char(b));
    for (int b = 128; b < 256; ++b) g.Text[b] = Encode(kUpperHalf[b - 128]);
    // Cell starts as a copy, so the two tables differ just where the next lines overwrite it: 0-31
    // and 127.
    g.Cell = g.Text;
    for (int b = 0; b < 32; ++b) g.Cell[b] = Encode(kControlPictures[b]);
    g.Cell[127] = Encode(kDeletePicture);
    return g;
  }();
  return tables;
}

}  // namespace

std::string_view Cp437CellGlyph(std::uint8_t byte) { return Glyphs().Cell[byte]; }

std::string_view Cp437Glyph(std::uint8_t byte) { return Glyphs().Text[byte]; }

std::string Cp437CellText(std::uint8_t byte, bool utf8) {
  if (utf8) return std::string(Cp437CellGlyph(byte));
  return std::string(1, byte < 32 || byte == 127 ? '?' : char(byte));
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  // A lower bound: a glyph takes up to three bytes, so the string may still grow.
  out.reserve(bytes.size());
  for (unsigned char b : bytes) out += Cp437Glyph(b);
  return out;
}

std::optional<std::uint8_t> Cp437FromCodePoint(char32_t cp) {
  if (cp < 0x80) return std::uint8_t(cp);
  // The control pictures are not searched, so U+2665 finds no byte although a cell holding 3 shows
  // it.
  for (int i = 0; i < 128; ++i)
    if (kUpperHalf[i] == cp) return std::uint8_t(128 + i);
  return std::nullopt;
}

namespace {
// Length of the UTF-8 sequence that `lead` begins; 0 for a byte no sequence begins with.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could begin only overlong forms, and leads above F4 would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}
}  // namespace

Utf8Read ReadUtf8(std::string_view s) {
  auto lead = static_cast<unsigned char>(s[0]);
  std::size_t len = SequenceLength(lead);
  if (len == 0) return {1, std::nullopt};
  if (len == 1) return {1, char32_t(lead)};
  if (s.size() < len) return {0, std::nullopt};
  // Keeps the lead's payload bits: the mask is 1F, 0F or 07 for length 2, 3 or 4. E2 94 82 grows
  // from 2 to 94 to 2502 hex.
  char32_t cp = lead & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[k]);
    // The interrupting byte is not counted, so the caller reads it again as a start: E2 41 42
    // decodes to "?AB".
    if ((c & 0xC0) != 0x80) return {k, std::nullopt};  // cut short by a byte that continues nothing
    cp = (cp << 6) | (c & 0x3F);
  }
  return {len, cp};
}

std::string Utf8ToCp437::Decode(std::string_view bytes) {
  std::string in = std::move(partial_);
  in.append(bytes);
  // A moved-from string has no guaranteed content, so it is emptied explicitly.
  partial_.clear();
  std::string out;
  for (std::size_t i = 0; i < in.size();) {
    Utf8Read r = ReadUtf8(std::string_view(in).substr(i));
    if (r.Length == 0) {
      // At most three bytes are held, as the longest sequence is four.
      partial_ = in.substr(i);
      break;
    }
    out += r.CodePoint ? char(Cp437FromCodePoint(*r.CodePoint).value_or('?')) : '?';
    i += r.Length;
  }
  return out;
}

}  // namespace dv
