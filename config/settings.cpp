/*
 * Converts a Settings record to and from its fixed-size byte image. One offset table and three
 * member lists (flags, one-byte numbers, texts) drive both directions, so a field is read from the
 * place it was written to; character sets, LINES and the 16-bit times are handled beside the
 * lists. Encoding fills a zeroed buffer, while decoding starts from a default record and
 * overwrites the fields the image covers completely.
 */
#include "config/settings.h"

namespace dv {

namespace {

// Field offsets of the .SET layout.
enum Offset : std::size_t {
  kVersion = 0, kFlags = 5, kColors = 17, kMci = 49, kLines = 81, kEscTicks = 103,
  kChatKey = 105, kTabStop = 106, kBbsDisable = 107, kMono = 108, kBbs = 109,
  kDosKey = 110, kComPort = 111, kChatMode = 112, kDivider = 113, kNoTag = 126,
  kNoPerson = 139, kResult = 152, kSetup = 153, kAddSl = 154, kReply = 155,
  kQuoter = 156, kWarnTime = 157, kAbortTime = 159, kDictDir = 161, kInsDir = 242,
  kTerminal = 323, kReserved = 324, kPrefix = 325,
};

// The twelve flags in their byte order from offset 5.
template <class S>
auto FlagMembers(S& s) {
  // S is const Settings when encoding and plain Settings when decoding, so one list gives
  // read-only or writable pointers into s. Index i is byte 5 + i: BBSTAG, index 10, lies at 15.
  // Reordering the list changes the file layout.
  return std::array{&s.LOCAL,  &s.TAG,    &s.DIRECTVIDEO, &s.KEYBOARD,     &s.MOUSE,
                    &s.FOSSIL, &s.DARIVIDIMACROS, &s.COLORTITLE, &s.SCROLL, &s.CURSOR,
                    &s.BBSTAG, &s.PERSONALDICT};
}

// The one-byte numbers and their offsets.
template <class S>
auto ByteMembers(S& s) {
  using P = std::pair<std::size_t, decltype(&s.TABSTOP)>;
  return std::array{P{kChatKey, &s.CHATKEY}, P{kTabStop, &s.TABSTOP}, P{kBbsDisable, &s.BBSDISABLE},
                    P{kMono, &s.MONO},       P{kBbs, &s.BBS},         P{kDosKey, &s.DOSKEY},
                    P{kComPort, &s.COMPORT}, P{kChatMode, &s.CHATMODE}, P{kResult, &s.RESULT},
                    P{kSetup, &s.SETUP},     P{kAddSl, &s.ADDSL},     P{kReply, &s.REPLY},
                    P{kQuoter, &s.QUOTER}, P{kTerminal, &s.TERMINAL}, P{kReserved, &s.Reserved}};
}

// The length-prefixed texts: offset, capacity.
template <class S>
auto TextMembers(S& s) {
  struct T { std::size_t at, capacity; decltype(&s.DIVIDER) text; };
  // Capacity leaves out the length byte, so a text occupies capacity + 1 bytes: DICTDIR at 161
  // takes 81 and INSDIR follows at 242.
  return std::array{T{kVersion, 4, &s.Version},   T{kDivider, 12, &s.DIVIDER},
                    T{kNoTag, 12, &s.NOTAG},      T{kNoPerson, 12, &s.NOPERSON},
                    T{kDictDir, 80, &s.DICTDIR},  T{kInsDir, 80, &s.INSDIR},
                    T{kPrefix, 10, &s.PREFIX}};
}

void Put16(std::string& out, std::size_t at, std::uint16_t v) {
  out[at] = char(v & 0xFF);
  out[at + 1] = char(v >> 8);
}

void PutSet(std::string& out, std::size_t at, const std::bitset<256>& set) {
  // Character k is bit k % 8 of byte k / 8, so 'A' (65) is bit 1 of byte 8. Bits are only ever
  // switched on, which relies on the caller's buffer being zero here.
  for (std::size_t k = 0; k < 256; ++k)
    if (set[k]) out[at + k / 8] = char(static_cast<unsigned char>(out[at + k / 8]) | (1u << (k % 8)));
}

// Reads from an image that may be short: a field it does not hold completely
// is left alone.
struct Image {
  std::string_view bytes;
  bool Has(std::size_t at, std::size_t size) const { return at + size <= bytes.size(); }
  // Byte and Word check no bounds; callers ask Has first.
  unsigned Byte(std::size_t at) const { return static_cast<unsigned char>(bytes[at]); }
  std::uint16_t Word(std::size_t at) const { return std::uint16_t(Byte(at) | Byte(at + 1) << 8); }
};

void GetSet(const Image& img, std::size_t at, std::bitset<256>& set) {
  // The set is taken as all 32 bytes or not at all, never half from the image and half from the
  // defaults.
  if (!img.Has(at, 32)) return;
  for (std::size_t k = 0; k < 256; ++k) set[k] = (img.Byte(at + k / 8) >> (k % 8)) & 1u;
}

}  // namespace

std::string EncodeSettings(const Settings& s) {
  // The zero fill is needed by PutSet and also settles the unused tail of each text, so equal
  // records give equal images.
  std::string out(kSettingsSize, '\0');
  auto flags = FlagMembers(s);
  for (std::size_t i = 0; i < flags.size(); ++i) out[kFlags + i] = *flags[i] ? 1 : 0;
  for (auto [at, member] : ByteMembers(s)) out[at] = char(*member);
  for (auto t : TextMembers(s)) {
    std::size_t n = std::min(t.text->size(), t.capacity);
    out[t.at] = char(n);
    out.replace(t.at + 1, n, t.text->substr(0, n));
  }
  PutSet(out, kColors, s.COLORS);
  PutSet(out, kMci, s.MCI);
  // The cast keeps the two's complement bits: -1 is stored as FF FF, and the int16_t cast in
  // DecodeSettings turns it back into -1.
  for (std::size_t i = 0; i < s.LINES.size(); ++i) Put16(out, kLines + 2 * i, std::uint16_t(s.LINES[i]));
  Put16(out, kEscTicks, std::uint16_t(s.ESCTICKS));
  Put16(out, kWarnTime, std::uint16_t(s.WARNTIME));
  Put16(out, kAbortTime, std::uint16_t(s.ABORTTIME));
  return out;
}

Settings DecodeSettings(std::string_view bytes) {
  // Cutting the view here makes Has fail for anything past the record, so excess bytes cannot be
  // read.
  Image img{bytes.substr(0, std::min(bytes.size(), kSettingsSize))};
  Settings s;
  auto flags = FlagMembers(s);
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (img.Has(kFlags + i, 1)) *flags[i] = img.Byte(kFlags + i) != 0;
  for (auto [at, member] : ByteMembers(s))
    if (img.Has(at, 1)) *member = std::uint8_t(img.Byte(at));
  for (auto t : TextMembers(s)) {
    // The whole field must be present even if its text is short: a 200-byte image leaves DICTDIR
    // at its default, since that field ends at byte 242.
    if (!img.Has(t.at, t.capacity + 1)) continue;
    std::size_t n = std::min<std::size_t>(img.Byte(t.at), t.capacity);
    *t.text = std::string(img.bytes.substr(t.at + 1, n));
  }
  GetSet(img, kColors, s.COLORS);
  GetSet(img, kMci, s.MCI);
  for (std::size_t i = 0; i < s.LINES.size(); ++i)
    if (img.Has(kLines + 2 * i, 2)) s.LINES[i] = std::int16_t(img.Word(kLines + 2 * i));
  auto word = [&](std::size_t at, auto& member) {
    // The cast goes to the member's own type, so a stored FFFF comes back as -1 in a signed field.
    if (img.Has(at, 2)) member = static_cast<std::remove_reference_t<decltype(member)>>(img.Word(at));
  };
  word(kEscTicks, s.ESCTICKS);
  word(kWarnTime, s.WARNTIME);
  word(kAbortTime, s.ABORTTIME);
  return s;
}

}  // namespace dv
