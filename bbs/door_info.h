#pragma once
// What the editor knows about the caller and the message, filled once from the
// host's drop file (drop_file.h) and, for hosts that leave their prompts on the
// screen, from the screen header (screen_header.h); afterwards only read (a
// title the caller changes is the running editor's copy, not this one).
//
// Texts are exactly as the host gave them, control bytes included, so that the
// title goes back to the host unchanged; show them through HostTextForScreen
// (host_text.h).
#include <cstddef>
#include <cstdint>
#include <string>

namespace dv {

inline constexpr std::size_t kAliasCapacity = 30;
inline constexpr std::size_t kRealNameCapacity = 20;
inline constexpr std::size_t kHeaderTextCapacity = 255;  // title and destination

struct DoorInfo {
  std::uint16_t UserNumber = 0;  // names the caller's record and personal dictionary
  std::string UserAlias;         // the caller's handle
  std::string UserRealName;      // the caller's full name
  std::uint8_t SecurityLevel = 0;
  std::string MessageTitle;
  std::string MessageDestination;  // a message area or a recipient, as the host words it
  std::uint16_t EditorFlags = 0;   // bit 0: the message carries no tag lines
  bool LocalLogon = false;         // the caller sits at the local console
  bool TitleChangeAllowed = false; // the host reads the title back

  bool operator==(const DoorInfo&) const = default;
};

}  // namespace dv
