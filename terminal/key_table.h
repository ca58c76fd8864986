#pragma once
// The loaded key-binding file: what the key reader matches collected bytes
// against. Filled by the key-binding loader in config/, read by the key reader.
#include <cstdint>
#include <string>
#include <vector>

namespace dv {

struct KeyFileHeader {
  std::string Description;    // at most 80 characters, shown by the setup menu
  std::string EscapedKeys;    // at most 5 bytes that begin a multi-key sequence
  bool LocalOnly = false;     // offered only when the LOCAL setting is on
  std::uint16_t MinSl = 0;    // lowest security level offered this file
};

// One binding: the editor command (0 = none) for a key sequence of 1..15 bytes.
struct KeyBinding {
  std::uint8_t Command = 0;
  std::string Sequence;
};

// Entries stay in file order: the reader takes the last entry equal to the
// collected sequence, and keeps collecting while any entry begins with it.
struct KeyBindingTable {
  KeyFileHeader Header;
  std::vector<KeyBinding> Entries;
  std::string EscapedKeys;  // copy of Header.EscapedKeys the readers test against
};

}  // namespace dv
