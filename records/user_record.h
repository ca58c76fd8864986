#pragma once
// The caller's record: three personal tag lines, the tag mode and the caller's
// preferences, stored as one 400-byte record of USER.TAG.
//
// Byte layout (a text is a length byte and its characters; bytes past the
// length mean nothing):
//   0 RecordName (21)   21/102/183 TagLines 1..3 (81 each)   264 LastTagUsed
//   265 TagMode   266 PrefLayout   267 PrefRows   268 PrefOverwrite
//   269 PrefKeyFile (9)   278 PrefReply   279 PrefEscapeWait   280 PrefAskTag
//   281..399 unused: zero in records the editor makes, kept as found otherwise.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dv {

inline constexpr std::size_t kUserRecordSize = 400;
inline constexpr std::size_t kRecordNameCapacity = 20;
inline constexpr std::size_t kTagLineCapacity = 80;
inline constexpr std::size_t kKeyFileCapacity = 8;

struct UserRecord {
  std::string RecordName;  // the caller's full name when the record was made
  // TagLines[1] to [3]; [0] is never stored and stays empty, so that a tag
  // number of 0 ("none") names an empty line.
  std::array<std::string, 4> TagLines;
  std::uint8_t LastTagUsed = 0;  // 0..3; for TagMode 6 the mode to return to
  std::uint8_t TagMode = 0;      // 0 none, 1..3 fixed, 4 in turn, 5 random, 6 skip once
  std::uint8_t PrefLayout = 0;
  std::uint8_t PrefRows = 0;
  std::uint8_t PrefOverwrite = 0;
  std::string PrefKeyFile;  // base name of a key-binding file, empty for none
  std::uint8_t PrefReply = 0;
  std::uint8_t PrefEscapeWait = 0;
  std::uint8_t PrefAskTag = 0;
  std::array<std::uint8_t, kUserRecordSize - 281> Unused{};

  bool operator==(const UserRecord&) const = default;
};

// Exactly kUserRecordSize bytes; texts longer than their field are cut.
std::string EncodeUserRecord(const UserRecord& record);
// Bytes missing at the end count as zero; a length byte beyond its field's
// capacity is taken as the capacity.
UserRecord DecodeUserRecord(std::string_view bytes);

}  // namespace dv
