/*
 * Converts a key-binding table to the bytes of a compiled file and back, and tests whether a file
 * may be offered to a caller. Encoding gathers the entries first, because their total size is
 * written ahead of them. Decoding checks the declared size before walking the entries and their
 * count afterwards, so a table comes back whole or not at all. The decoders' fixed offsets must
 * match the encoder's order of writes.
 */
#include "config/key_file_format.h"

#include <algorithm>

namespace dv {

namespace {

// Fills capacity + 1 bytes whatever the text, which keeps later offsets fixed: ESCAPED_KEYS starts
// at 80 + 1 = 81 and LOCALONLY at 81 + 6 = 87.
void PutText(std::string& out, std::string_view text, std::size_t capacity) {
  std::size_t n = std::min(text.size(), capacity);
  out += char(n);
  out += text.substr(0, n);
  out.append(capacity - n, '\0');
}

void Put16(std::string& out, std::size_t v) {
  out += char(v & 0xFF);
  out += char((v >> 8) & 0xFF);
}

// The cast matters where char is signed: bytes from 128 up would otherwise turn negative.
unsigned Byte(std::string_view s, std::size_t at) { return static_cast<unsigned char>(s[at]); }
std::size_t Word(std::string_view s, std::size_t at) { return Byte(s, at) | Byte(s, at + 1) << 8; }

std::string GetText(std::string_view image, std::size_t at, std::size_t capacity) {
  return std::string(image.substr(at + 1, std::min<std::size_t>(Byte(image, at), capacity)));
}

}  // namespace

std::string EncodeKeyFile(const KeyBindingTable& table) {
  std::string out;
  PutText(out, table.Header.Description, kMaxDescription);
  PutText(out, table.Header.EscapedKeys, kMaxEscapedKeys);
  out += char(table.Header.LocalOnly ? 1 : 0);
  Put16(out, table.Header.MinSl);
  std::string entries;
  for (const auto& e : table.Entries) {
    entries += char(e.Command);
    entries += char(e.Sequence.size());
    entries += e.Sequence;
  }
  Put16(out, table.Entries.size());
  Put16(out, entries.size());
  return out + entries;
}

std::optional<KeyFileHeader> DecodeKeyFileHeader(std::string_view image) {
  if (image.size() < kKeyFileHeaderSize) return std::nullopt;
  KeyFileHeader h;
  h.Description = GetText(image, 0, kMaxDescription);
  h.EscapedKeys = GetText(image, 81, kMaxEscapedKeys);
  h.LocalOnly = Byte(image, 87) != 0;
  h.MinSl = std::uint16_t(Word(image, 88));
  return h;
}

std::optional<KeyBindingTable> DecodeKeyFile(std::string_view image) {
  auto header = DecodeKeyFileHeader(image);
  if (!header || image.size() < kKeyFilePrefixSize) return std::nullopt;
  std::size_t count = Word(image, 90), size = Word(image, 92);
  if (image.size() - kKeyFilePrefixSize < size) return std::nullopt;
  std::string_view data = image.substr(kKeyFilePrefixSize, size);
  KeyBindingTable table;
  table.Header = *header;
  table.EscapedKeys = header->EscapedKeys;
  // An entry takes at least three bytes, so a false count cannot reserve more than the data could
  // hold.
  table.Entries.reserve(std::min(count, size / 3));
  while (!data.empty()) {
    if (data.size() < 2) return std::nullopt;
    std::size_t length = Byte(data, 1);
    if (length == 0 || length > kMaxSequenceLength || data.size() - 2 < length) return std::nullopt;
    table.Entries.push_back({std::uint8_t(Byte(data, 0)), std::string(data.substr(2, length))});
    data.remove_prefix(2 + length);
  }
  if (table.Entries.size() != count) return std::nullopt;
  return table;
}

bool KeyFileOffered(const KeyFileHeader& header, std::uint16_t securityLevel, bool localSetting) {
  return securityLevel >= header.MinSl && (!header.LocalOnly || localSetting);
}

}  // namespace dv
