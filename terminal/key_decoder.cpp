#include "terminal/key_decoder.h"

#include <array>
#include <utility>

#include "terminal/cp437.h"

namespace dv {

namespace {

constexpr char kEsc = 27;
constexpr int kShift = 3, kCtrl = 4, kAlt = 8;
constexpr std::uint8_t kAltBackspaceScan = 14;

// A key and its scan codes plain, with Shift, with Ctrl and with Alt (0: the
// PC has no code for it and the plain code is used).
struct PcKey {
  const char* Name;  // final byte, or the number of an "ESC [ n ~" key
  std::array<std::uint8_t, 4> Scan;
};

constexpr PcKey kLetterKeys[] = {
    {"A", {72, 72, 141, 152}}, {"B", {80, 80, 145, 160}}, {"C", {77, 77, 116, 157}},
    {"D", {75, 75, 115, 155}}, {"H", {71, 71, 119, 151}}, {"F", {79, 79, 117, 159}},
    {"P", {59, 84, 94, 104}},  {"Q", {60, 85, 95, 105}},  {"R", {61, 86, 96, 106}},
    {"S", {62, 87, 97, 107}},
};

constexpr PcKey kTildeKeys[] = {
    {"1", {71, 71, 119, 151}},  {"7", {71, 71, 119, 151}},  {"4", {79, 79, 117, 159}},
    {"8", {79, 79, 117, 159}},  {"2", {82, 82, 146, 162}},  {"3", {83, 83, 147, 163}},
    {"5", {73, 73, 132, 153}},  {"6", {81, 81, 118, 161}},  {"11", {59, 84, 94, 104}},
    {"12", {60, 85, 95, 105}},  {"13", {61, 86, 96, 106}},  {"14", {62, 87, 97, 107}},
    {"15", {63, 88, 98, 108}},  {"17", {64, 89, 99, 109}},  {"18", {65, 90, 100, 110}},
    {"19", {66, 91, 101, 111}}, {"20", {67, 92, 102, 112}}, {"21", {68, 93, 103, 113}},
    {"23", {133, 135, 137, 139}}, {"24", {134, 136, 138, 140}},
};

// Scan codes of the letter keys a..z, for Alt+letter.
constexpr std::uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                          49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

int ModifierBits(int param) {  // xterm: 1 + (1 Shift, 2 Alt, 4 Ctrl)
  int m = param > 1 ? param - 1 : 0, bits = 0;
  if (m & 1) bits |= kShift;
  if (m & 2) bits |= kAlt;
  if (m & 4) bits |= kCtrl;
  return bits;
}

DecodedKey Extended(const PcKey& key, int bits) {
  int which = (bits & kAlt) ? 3 : (bits & kCtrl) ? 2 : (bits & kShift) ? 1 : 0;
  std::uint8_t scan = key.Scan[which] ? key.Scan[which] : key.Scan[0];
  return DecodedKey{std::string{'\0', char(scan)}, bits};
}

const PcKey* Find(const PcKey* begin, const PcKey* end, std::string_view name) {
  for (const PcKey* k = begin; k != end; ++k)
    if (name == k->Name) return k;
  return nullptr;
}

// Parses "ESC [ params final" starting at s[0] = ESC; returns the length or 0.
std::size_t CsiLength(std::string_view s) {
  for (std::size_t i = 2; i < s.size(); ++i) {
    unsigned char c = s[i];
    if (c >= 0x40 && c <= 0x7E) return i + 1;
    if (c < 0x20 || i > 32) return i;  // broken: drop what was read
  }
  return 0;
}

std::vector<int> Numbers(std::string_view s) {
  std::vector<int> out{0};
  for (char c : s) {
    if (c == ';') out.push_back(0);
    else if (c >= '0' && c <= '9' && out.back() < 100000) out.back() = out.back() * 10 + (c - '0');
  }
  return out;
}

}  // namespace

void KeyDecoder::Decode(std::string_view chunk, std::vector<DecodedKey>& keys,
                        std::vector<MouseReport>& mice) {
  std::string data = std::exchange(carry_, {});
  data.append(chunk);
  std::string_view s = data;
  while (!s.empty()) {
    unsigned char b = s[0];
    std::size_t used = 1;
    if (b == kEsc && pcKeys_) {
      used = DecodeEscape(s, keys, mice);
    } else if (b >= 0x80 && utf8_) {
      used = DecodeUtf8(s, keys);
    } else if (b == 127 && pcKeys_) {
      keys.push_back({"\b", 0});
    } else {
      keys.push_back({std::string(1, char(b)), 0});
    }
    if (used == 0) {  // incomplete: wait for the rest
      carry_.assign(s);
      return;
    }
    s.remove_prefix(used);
  }
}

std::size_t KeyDecoder::DecodeEscape(std::string_view s, std::vector<DecodedKey>& keys,
                                     std::vector<MouseReport>& mice) {
  if (s.size() == 1 || s[1] == kEsc) {
    keys.push_back({"\x1b", 0});
    return 1;
  }
  unsigned char next = s[1];
  if (next == 'O') {  // SS3: F1-F4 and application cursor keys; rxvt's Ctrl+arrows in small letters
    if (s.size() < 3) return 0;
    char letter = s[2];
    int bits = letter >= 'a' && letter <= 'd' ? kCtrl : 0;
    if (bits) letter = char(letter - 'a' + 'A');
    if (const PcKey* k = Find(std::begin(kLetterKeys), std::end(kLetterKeys), std::string(1, letter)))
      keys.push_back(Extended(*k, bits));
    return 3;
  }
  if (next == 127 || next == '\b') {  // Alt+Backspace: the PC gives it a scan code of its own
    keys.push_back({std::string{'\0', char(kAltBackspaceScan)}, kAlt, true});
    return 2;
  }
  if (next != '[') {  // Alt+key
    DecodedKey key{std::string(1, char(next)), next < 32 ? kAlt | kCtrl : kAlt, true};
    if (next >= 'a' && next <= 'z')
      key.Bytes = std::string{'\0', char(kLetterScan[next - 'a'])};
    else if (next >= 'A' && next <= 'Z')
      key = {std::string{'\0', char(kLetterScan[next - 'A'])}, kAlt | kShift, true};
    else if (next >= '1' && next <= '9')
      key.Bytes = std::string{'\0', char(120 + next - '1')};
    else if (next == '0')
      key.Bytes = std::string{'\0', char(129)};
    keys.push_back(std::move(key));
    return 2;
  }
  if (s.size() >= 3 && s[2] == '[') {  // Linux console F1-F5: ESC [ [ A..E
    if (s.size() < 4) return 0;
    if (s[3] >= 'A' && s[3] <= 'E') keys.push_back({std::string{'\0', char(59 + s[3] - 'A')}, 0});
    return 4;
  }
  std::size_t len = CsiLength(s);
  if (len == 0) return 0;
  std::string_view body = s.substr(2, len - 3);
  char final = s[len - 1];
  if (!body.empty() && body[0] == '<' && (final == 'M' || final == 'm')) {
    std::vector<int> n = Numbers(body.substr(1));
    if (n.size() >= 3 && !(n[0] & 32))  // motion reports are not wanted
      mice.push_back({n[0] & 3, final == 'M', n[1], n[2]});
    return len;
  }
  std::vector<int> n = Numbers(body);
  int bits = n.size() >= 2 ? ModifierBits(n[1]) : 0;
  const PcKey* k = nullptr;
  if (final == '^') bits |= kCtrl;  // rxvt writes Ctrl+key as ESC [ n ^
  if (final == '~' || final == '^')
    k = Find(std::begin(kTildeKeys), std::end(kTildeKeys), std::to_string(n[0]));
  else
    k = Find(std::begin(kLetterKeys), std::end(kLetterKeys), std::string(1, final));
  if (k) keys.push_back(Extended(*k, bits));
  return len;  // sequences of no PC key are dropped
}

std::size_t KeyDecoder::DecodeUtf8(std::string_view s, std::vector<DecodedKey>& keys) {
  unsigned char b = s[0];
  std::size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  if (len == 1) return 1;  // a stray continuation byte
  if (s.size() < len) return 0;
  char32_t cp = b & (0x3F >> (len - 1));
  for (std::size_t i = 1; i < len; ++i) {
    if ((s[i] & 0xC0) != 0x80) return i;  // broken: drop it
    cp = (cp << 6) | (s[i] & 0x3F);
  }
  if (auto byte = Cp437FromCodePoint(cp)) keys.push_back({std::string(1, char(*byte)), 0});
  return len;
}

}  // namespace dv
