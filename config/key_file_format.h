#pragma once
// The compiled key-binding file (.KBD), little-endian:
//   0  90  KeyFileHeader: DESCRIPTION (length byte + 80), ESCAPED_KEYS (length
//          byte + 5), LOCALONLY (1), MINSL (2)
//   90  2  BindingCount N
//   92  2  BindingDataSize S, the bytes that follow
//   94  S  N entries in file order: command byte, length L (1..15), L bytes
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/key_table.h"

namespace dv {

inline constexpr std::size_t kKeyFileHeaderSize = 90;
inline constexpr std::size_t kKeyFilePrefixSize = 94;
inline constexpr std::size_t kMaxSequenceLength = 15;
inline constexpr std::size_t kMaxDescription = 80;
inline constexpr std::size_t kMaxEscapedKeys = 5;

// Texts longer than their field are cut; sequences must be 1..15 bytes.
std::string EncodeKeyFile(const KeyBindingTable& table);

// The header from the first 90 bytes; nullopt when the image is shorter.
// Length bytes larger than their field are read as the field's capacity.
std::optional<KeyFileHeader> DecodeKeyFileHeader(std::string_view image);

// The whole table; nullopt when the image is damaged: shorter than its header
// says, an entry of length 0 or above 15, or entries that do not fill S
// exactly or do not number N.
std::optional<KeyBindingTable> DecodeKeyFile(std::string_view image);

// Whether a key-binding file may be offered to the caller: the security level
// reaches MINSL, and LOCALONLY files only with the LOCAL setting on.
bool KeyFileOffered(const KeyFileHeader& header, std::uint16_t securityLevel, bool localSetting);

}  // namespace dv
